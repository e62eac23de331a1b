// SPDX-License-Identifier: GPL-3.0-or-later
// Generated seasons of any size for the benchmarks and the standings tests: the
// round-robin pairings of the circle method, every match played, scores varied.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "SeasonFixture.h"
#include "season/Capacity.h"

namespace generated {

struct SeasonSize {
  int j1Teams;
  int j2Teams;
  int j1Rounds;
  int j2Rounds;
  int totoRounds;
};

constexpr SeasonSize kShippedSize{16, 12, 15, 44, 30};
// 1000 match slots in each competition: 125 rounds of 8 in J1, 166 of 6 in J2.
constexpr SeasonSize kCapacitySize{16, 12, 125, 166, 125};
// Capacity with the longest team lists.
constexpr SeasonSize kMaxTeamsSize{kMaxTeams, kMaxTeams, 125, 166, 125};

inline std::string TeamName(int k) {
  return "\x83\x60\x81\x5b\x83\x80" + std::to_string(k);  // チーム
}

inline std::string TeamFile(int teams) {
  std::string file = "// generated\r\n";
  for (int k = 1; k <= teams; ++k) file += fixture::TeamLine(k, TeamName(k)) + "\r\n";
  return file;
}

// The pairings repeat, home and away swapped every other cycle, for as many rounds
// as asked; a round holds at most `perRound` of them.
inline std::string MatchFile(int league, int teams, int perRound, int rounds, bool withToto) {
  std::string file;
  for (int r = 0; r < rounds; ++r) {
    const int totoRound = withToto ? r + 1 : 0;
    file += "[*]\r\n" + std::to_string(league) + ";0;" + std::to_string(r + 1) + ";" +
            std::to_string(totoRound) + ";1;\r\n";
    const int turn = r % (teams - 1);
    for (int i = 0; i < std::min(teams / 2, perRound); ++i) {
      int a = i == 0 ? 0 : 1 + (turn + i - 1) % (teams - 1);
      int b = 1 + (turn + teams - 2 - i) % (teams - 1);
      if ((r / (teams - 1)) % 2) std::swap(a, b);
      const int seed = r * 31 + i * 7;
      const int minutes = seed % 5 == 0 ? 105 : 90;
      file +=
          fixture::MatchLine(3 + r * 7 / 31 % 9, 1 + r * 7 % 28, TeamName(a + 1), TeamName(b + 1),
                             seed % 4, seed % 3, minutes, withToto ? i + 1 : 0) +
          "\r\n";
    }
  }
  return file;
}

inline std::string TotoFile(int rounds) {
  std::string file;
  for (int a = 0; a < rounds; ++a) {
    const std::string round = std::to_string(a + 1);
    file += "[*]\r\n" + round + ";" + round + ";" + round + ";1200000;600000;0;1;100000000;10;" +
            "500000;100;10000;\r\n";
    for (int k = 1; k <= 13; ++k) file += std::to_string(k) + ";300000;400000;500000;\r\n";
  }
  return file;
}

// J1 toto numbers 1-8 and J2 numbers 1-6 overlap, so half the designated matches
// are joined twice: the heavier case.
inline void WriteSeason(const TempBaseDir& base, const SeasonSize& size) {
  base.WriteData("J11Team.txt", TeamFile(size.j1Teams));
  base.WriteData("J12Team.txt", TeamFile(size.j1Teams));
  base.WriteData("J2Team.txt", TeamFile(size.j2Teams));
  base.WriteData("J11Match.txt", MatchFile(1, size.j1Teams, 8, size.j1Rounds, true));
  base.WriteData("J12Match.txt", MatchFile(1, size.j1Teams, 8, size.j1Rounds, false));
  base.WriteData("J2Match.txt", MatchFile(2, size.j2Teams, 6, size.j2Rounds, true));
  base.WriteData("Toto.txt", TotoFile(size.totoRounds));
  base.WriteData("Cup.txt", "");
}

}  // namespace generated
