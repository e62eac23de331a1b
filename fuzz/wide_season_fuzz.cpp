// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes as the J2 team file and, after the first NUL byte, the J2 match file of
// a season of 22 J2 clubs and 11 matches a round (2015), in memory; its other files are
// missing. Every view table is built on it.
#include <algorithm>

#include "fuzz/SeasonFuzzInput.h"
#include "season/MessageWnd.h"
#include "tests/support/RecordingPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RecordingPlatform platform({2026, 12, 31});
  const auto* begin = reinterpret_cast<const char*>(data);
  const char* split = std::find(begin, begin + size, '\0');
  MemoryFiles files;
  files.Put("wide/Data/2015J2Team.txt", std::string(begin, split));
  files.Put("wide/Data/2015J2Match.txt",
            split == begin + size ? std::string() : std::string(split + 1, begin + size));
  CMessageWnd reporter;
  const CSeasonData store(&reporter, "wide", 2015, files);
  fuzzinput::QueryStore(store);
  fuzzinput::BuildViewTables(store);
  platform.messages.clear();
  return 0;
}
