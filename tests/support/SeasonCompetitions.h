// SPDX-License-Identifier: GPL-3.0-or-later
// The teams and matches of each competition read from a base folder the way the
// season store reads them, for tests and benchmarks of the computations on them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "season/LineReader.h"
#include "season/MatchFile.h"
#include "season/Seasons.h"
#include "season/TeamFile.h"

struct CompetitionInput {
  std::vector<TeamRecord> teams;
  MatchList matches;
};

// A file that cannot be read gives an empty list. `year` is one the program holds.
inline std::array<CompetitionInput, kCompetitionCount> ReadCompetitions(const std::string& base,
                                                                        int year = kDefaultSeason) {
  const char* names[] = {"J11", "J12", "J2"};
  const std::array<int, kCompetitionCount> perRound = FindSeason(year)->matchesPerRound;
  std::array<CompetitionInput, kCompetitionCount> comps;
  Pieces pieces;
  for (int c = 0; c < kCompetitionCount; ++c) {
    ReadPieces(base + "/Data/" + std::to_string(year) + names[c] + "Team.txt", pieces);
    comps[c].teams = ParseTeamLines(pieces);
  }
  for (int c = 0; c < kCompetitionCount; ++c) {
    ReadPieces(base + "/Data/" + std::to_string(year) + names[c] + "Match.txt", pieces);
    comps[c].matches =
        ParseMatchLines(pieces, perRound[c], comps[kJ1First].teams, comps[kJ2].teams);
  }
  return comps;
}
