// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's placement as the settings file keeps it in "Settings"/"WindowPos":
// "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d" = flags, show state, minimized x, y, maximized
// x, y, normal left, top, right, bottom.
#pragma once

#include <optional>
#include <string>

struct WindowPlacement {
  static constexpr unsigned kRestoreToMaximized = 2;  // flags
  static constexpr unsigned kShowNormal = 1;          // show states
  static constexpr unsigned kShowMinimized = 2;
  static constexpr unsigned kShowMaximized = 3;

  unsigned flags = 0;
  unsigned showCmd = kShowNormal;
  int minX = -1, minY = -1;
  int maxX = -1, maxY = -1;
  int left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const WindowPlacement&) const = default;
};

struct ScreenRect;
// The normal rectangle, left, top, right, bottom.
ScreenRect NormalRect(const WindowPlacement& placement);

// The placement, or nothing unless all ten fields convert (text after the tenth
// field is not looked at).
std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text);
std::string FormatWindowPlacement(const WindowPlacement& placement);
