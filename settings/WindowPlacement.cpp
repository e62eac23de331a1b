// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WindowPlacement.h"

#include <cstdio>

#include "settings/FieldScan.h"
#include "settings/ScreenRect.h"

// Parsing and formatting share one order of ten comma-separated fields, two unsigned and eight
// signed, so a change to the order must be made in both; NormalRect passes the last four on as a
// ScreenRect.
std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text) {
  WindowPlacement p;
  FieldScanner scan(text);
  int* const numbers[] = {&p.minX, &p.minY, &p.maxX, &p.maxY, &p.left, &p.top, &p.right, &p.bottom};
  if (!scan.Unsigned(p.flags) || !scan.Literal(',') || !scan.Unsigned(p.showCmd))
    return std::nullopt;
  for (int* number : numbers) {
    if (!scan.Literal(',') || !scan.Int(*number)) return std::nullopt;
  }
  return p;
}

std::string FormatWindowPlacement(const WindowPlacement& p) {
  char buffer[160];
  // With 32-bit integers the longest text is 117 characters, so it fits the buffer with its
  // terminator.
  std::snprintf(buffer, sizeof buffer, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd, p.minX,
                p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom);
  return buffer;
}

ScreenRect NormalRect(const WindowPlacement& p) { return {p.left, p.top, p.right, p.bottom}; }
