// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a data file's text, printf-style: the lines are far shorter than a
// program's read buffer, so a fixed buffer holds any of them.
#pragma once

#include <cstdio>
#include <string>

template <typename... Values>
std::string FormatLine(const char* format, Values... values) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}
