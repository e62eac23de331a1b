// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes as the J1 match file of the small season: the match list, its
// standings history and match ranks.
#include "fuzz/SeasonFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzinput;
  const MiniSeason& mini = Mini();
  ExerciseMatches(ParseMatchLines(InputPieces(data, size), kPerRound, mini.j1Teams, mini.j2Teams),
                  mini.j1Teams);
  return 0;
}
