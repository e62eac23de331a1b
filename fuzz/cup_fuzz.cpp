// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes as the cup file of a season.
#include "fuzz/SeasonFuzzInput.h"
#include "season/CupFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ParseCupLines(fuzzinput::InputPieces(data, size));
  return 0;
}
