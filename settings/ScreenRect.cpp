// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ScreenRect.h"

#include <algorithm>
#include <limits>

namespace {

// Rectangles are checked in two steps: IsReachableRect refuses impossible numbers, then
// BringOntoScreens keeps a window that overlaps a screen or moves it onto the nearest one. Right
// and bottom are exclusive, so rectangles that merely share an edge do not overlap. All figures
// are 64-bit.
bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Squared distance between the rectangles' nearest points (0 when they touch).
int64_t Distance(const ScreenRect& a, const ScreenRect& b) {
  // At most one difference per axis is positive for rectangles of non-negative size: with a from 0
  // to 100 and b from 150 to 300 they are 50 and -300, so dx is 50.
  const int64_t dx = std::max({int64_t{0}, b.left - a.right, a.left - b.right});
  const int64_t dy = std::max({int64_t{0}, b.top - a.bottom, a.top - b.bottom});
  return dx * dx + dy * dy;
}

}  // namespace

bool IsReachableRect(const ScreenRect& rect) {
  const auto within = [](int64_t value, int64_t low) {
    return value >= low && value <= kMaxScreenExtent;
  };
  // An inverted rectangle passes the edge checks but fails here on its negative width or height.
  return within(rect.left, -kMaxScreenExtent) && within(rect.top, -kMaxScreenExtent) &&
         within(rect.right, -kMaxScreenExtent) && within(rect.bottom, -kMaxScreenExtent) &&
         within(rect.Width(), 0) && within(rect.Height(), 0);
}

ScreenRect BringOntoScreens(const ScreenRect& window, const std::vector<ScreenRect>& screens) {
  const ScreenRect* nearest = nullptr;
  int64_t best = std::numeric_limits<int64_t>::max();
  for (const ScreenRect& screen : screens) {
    if (Overlaps(window, screen)) return window;
    // The strict comparison keeps the earlier screen when two are equally near.
    if (Distance(window, screen) < best) {
      best = Distance(window, screen);
      nearest = &screen;
    }
  }
  if (!nearest) return window;
  // Shrinking comes first because std::clamp needs its lower bound not above its upper one. For a
  // screen from 0 to 1920 and a window from 2000 to 2800, the width stays 800 and left becomes
  // 1120.
  const int64_t width = std::min(window.Width(), nearest->Width());
  const int64_t height = std::min(window.Height(), nearest->Height());
  const int64_t left = std::clamp(window.left, nearest->left, nearest->right - width);
  const int64_t top = std::clamp(window.top, nearest->top, nearest->bottom - height);
  return {left, top, left + width, top + height};
}
