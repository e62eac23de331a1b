// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes as the toto file, joined to the matches of the small season.
#include "fuzz/SeasonFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzinput;
  const MiniSeason& mini = Mini();
  ParseTotoLines(InputPieces(data, size), mini.j1Matches, mini.j2Matches);
  return 0;
}
