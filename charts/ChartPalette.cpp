// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartPalette.h"

#include <array>

namespace {

// Okabe & Ito (2008), "Color Universal Design": black, orange, sky blue, bluish
// green, blue, vermillion, reddish purple.
constexpr std::array<ChartColour, kPaletteColours> kColours = {{
    {0x00, 0x00, 0x00},
    {0xe6, 0x9f, 0x00},
    {0x56, 0xb4, 0xe9},
    {0x00, 0x9e, 0x73},
    {0x00, 0x72, 0xb2},
    {0xd5, 0x5e, 0x00},
    {0xcc, 0x79, 0xa7},
}};

}  // namespace

SeriesStyle StyleOf(int index) {
  if (index < 0) index = 0;
  const int round = (index / kPaletteColours) % kLineStyles;
  SeriesStyle style;
  style.colour = kColours[index % kPaletteColours];
  style.dash = static_cast<LineDash>(round);
  style.shape = static_cast<PointShape>(round);
  return style;
}
