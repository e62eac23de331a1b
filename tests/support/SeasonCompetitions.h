// SPDX-License-Identifier: GPL-3.0-or-later
// The teams and matches of each competition read from a base folder the way the
// season store reads them, for tests and benchmarks of the computations on them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "season/LineReader.h"
#include "season/MatchFile.h"
#include "season/TeamFile.h"

struct CompetitionInput {
  std::vector<TeamRecord> teams;
  MatchList matches;
};

// A file that cannot be read gives an empty list.
inline std::array<CompetitionInput, kCompetitionCount> ReadCompetitions(const std::string& base) {
  const char* names[] = {"J11", "J12", "J2"};
  const int perRound[] = {8, 8, 6};
  std::array<CompetitionInput, kCompetitionCount> comps;
  std::vector<std::string> pieces;
  for (int c = 0; c < kCompetitionCount; ++c) {
    ReadPieces(base + "/Data/2001" + names[c] + "Team.txt", pieces);
    comps[c].teams = ParseTeamLines(pieces);
  }
  for (int c = 0; c < kCompetitionCount; ++c) {
    ReadPieces(base + "/Data/2001" + names[c] + "Match.txt", pieces);
    comps[c].matches =
        ParseMatchLines(pieces, perRound[c], comps[kJ1First].teams, comps[kJ2].teams);
  }
  return comps;
}
