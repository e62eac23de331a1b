// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes as the J2 team file and, after the first NUL byte, the J2 match file of
// a season of 22 J2 clubs and 11 matches a round (2015); its other files are missing.
#include <algorithm>

#include "fuzz/SeasonFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RecordingPlatform platform({2026, 12, 31});
  static TempBaseDir base(
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path());
  const auto* begin = reinterpret_cast<const char*>(data);
  const char* split = std::find(begin, begin + size, '\0');
  base.WriteFile("Data/2015J2Team.txt", std::string(begin, split));
  base.WriteFile("Data/2015J2Match.txt",
                 split == begin + size ? std::string() : std::string(split + 1, begin + size));
  CMessageWnd reporter;
  QueryStore(CSeasonData(&reporter, base.Path(), 2015));
  platform.messages.clear();
  return 0;
}
