// SPDX-License-Identifier: GPL-3.0-or-later
// The colours and line styles of the clubs' lines: the Okabe-Ito palette, chosen to
// stay apart for colour-blind readers, without its yellow, which is too pale for a
// thin line on white. Past its seven colours the line style and the point shape
// change, so that lines also stay apart in grey print.
#pragma once

#include <cstdint>

struct ChartColour {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const ChartColour&) const = default;
};

enum class LineDash { kSolid, kDash, kDot, kDashDot };
enum class PointShape { kCircle, kSquare, kTriangle, kDiamond };

struct SeriesStyle {
  ChartColour colour;
  LineDash dash = LineDash::kSolid;
  PointShape shape = PointShape::kCircle;
  bool operator==(const SeriesStyle&) const = default;
};

inline constexpr int kPaletteColours = 7;
// Line styles, each with its point shape: the four of LineDash and PointShape.
inline constexpr int kLineStyles = 4;
// Distinct styles: every colour with every line style (22 J2 clubs in 2015 fit).
inline constexpr int kDistinctStyles = kPaletteColours * kLineStyles;

// The style of the club at `index` (its place in the team file, so that a club keeps
// its look in every chart); negative indexes give the first style.
SeriesStyle StyleOf(int index);

// The colour of the bars of the crowd chart, and of the shaded places.
inline constexpr ChartColour kBarColour{0, 114, 178};
inline constexpr ChartColour kPromotionShade{0xd9, 0xf0, 0xe3};
inline constexpr ChartColour kRelegationShade{0xfb, 0xe0, 0xd6};
inline constexpr ChartColour kPlayoffShade{0xdc, 0xe9, 0xf7};
inline constexpr ChartColour kReplacementShade{0xf7, 0xf0, 0xd0};
