// SPDX-License-Identifier: GPL-3.0-or-later
// Window rectangles of the settings file checked against the screens: numbers a
// hand edit made nonsense of are refused, a window off every screen is brought back.
#pragma once

#include <cstdint>
#include <vector>

// Left, top, right, bottom; right and bottom lie just outside, as the file keeps them.
struct ScreenRect {
  int64_t left = 0, top = 0, right = 0, bottom = 0;

  int64_t Width() const { return right - left; }
  int64_t Height() const { return bottom - top; }
  bool operator==(const ScreenRect&) const = default;
};

// No screen reaches beyond this, in position or size (Qt's largest widget size).
constexpr int64_t kMaxScreenExtent = (int64_t{1} << 24) - 1;

// Whether a window could have this rectangle: every coordinate within
// ±kMaxScreenExtent and width and height from 0 to kMaxScreenExtent.
bool IsReachableRect(const ScreenRect& rect);

// `window` as it is when it overlaps one of `screens`; otherwise moved fully onto the
// nearest screen, keeping its size where it fits and shrunk to the screen where not.
// Unchanged without screens.
ScreenRect BringOntoScreens(const ScreenRect& window, const std::vector<ScreenRect>& screens);
