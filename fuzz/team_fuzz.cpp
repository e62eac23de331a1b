// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes as a team file: the team list, and the small season's one-round J2
// match list resolved against it with its standings (the J2 list: one round keeps
// the table sorts, which grow with the team count, few).
#include "fuzz/SeasonFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzinput;
  const std::vector<TeamRecord> teams = ParseTeamLines(InputPieces(data, size));
  FindTeamIn(teams, fixture::kSendai);
  static const Pieces matchPieces = Mini().PiecesOf("J2Match.txt");
  ExerciseMatches(ParseMatchLines(matchPieces, kJ2PerRound, Mini().j1Teams, teams), teams);
  return 0;
}
