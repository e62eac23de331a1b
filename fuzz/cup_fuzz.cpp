// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes as the cup file of a season.
#include "fuzz/SeasonFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LoadSeasonWith("Cup.txt", data, size);
  return 0;
}
