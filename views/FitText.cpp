// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/FitText.h"

#include "text/ShiftJis.h"

FittedText FitText(std::string_view text, int width, int margin, const TextMeasure& measure) {
  if (text.empty() || measure(text) + margin <= width) return {std::string(text), false};
  static constexpr std::string_view kDots = "...";
  const int room = width - margin - measure(kDots);
  std::size_t count = sjis::CharCount(text);
  std::string_view cut = sjis::FirstChars(text, 1);
  // From the longest prefix down, so that measuring stops at the first that fits.
  for (std::size_t n = count - 1; n >= 1; --n) {
    const std::string_view prefix = sjis::FirstChars(text, n);
    if (measure(prefix) <= room) {
      cut = prefix;
      break;
    }
  }
  std::string shortened(cut);
  shortened.append(kDots);
  return {std::move(shortened), true};
}
