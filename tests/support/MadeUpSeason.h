// SPDX-License-Identifier: GPL-3.0-or-later
// A season no code knows: 2031, one competition (J1) of four clubs over two played
// rounds, described by its own file. After round 2: 浦和 4 points (4-1), 鹿島 4
// (3-2), 横浜 2, 磐田 0.
#pragma once

#include "support/SeasonFixture.h"

namespace fixture {

inline void WriteMadeUpSeason(const TempBaseDir& base) {
  base.WriteFile("Data/2031Season.txt",
                 CrLf({"// made up", "SEASON;2031;2031;20310301;20311130;0;",
                       "COMP;J1;J1;J1;4;3;2;0;3;3;1;0;0;0;0;0;points,gd,gf;;"}));
  base.WriteFile("Data/2031J1Team.txt", CrLf({TeamLine(1, kKashima), TeamLine(2, kIwata),
                                              TeamLine(3, kUrawa), TeamLine(4, kYokohama)}));
  base.WriteFile("Data/2031J1Match.txt",
                 CrLf({"[*]", "1;0;1;1;1;", MatchLine(3, 10, kKashima, kIwata, 2, 1, 90),
                       MatchLine(3, 10, kUrawa, kYokohama, 1, 1, 90), "[*]", "1;0;2;1;1;",
                       MatchLine(3, 17, kIwata, kUrawa, 0, 3, 90),
                       MatchLine(3, 17, kYokohama, kKashima, 1, 1, 90)}));
  base.WriteFile("Data/2031Cup.txt", "");
}

}  // namespace fixture
