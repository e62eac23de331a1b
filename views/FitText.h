// SPDX-License-Identifier: GPL-3.0-or-later
// Shortening a cell text to its column with "..." by whole Shift-JIS characters.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// A painted cell shows at most this many bytes of its text.
inline constexpr std::size_t kCellTextBytes = 259;

struct FittedText {
  std::string text;
  bool shortened = false;
};

// Width in pixels of a Shift-JIS text as it is drawn.
using TextMeasure = std::function<int(std::string_view)>;

// The text itself when its width plus `margin` is at most `width`; otherwise its
// longest prefix of whole characters (at least the first one) that fits together with
// "...", followed by "...".
FittedText FitText(std::string_view text, int width, int margin, const TextMeasure& measure);
