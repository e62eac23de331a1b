// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes as the J1 match file of the small season: the match list, its
// standings history and match ranks; then the same file in the small season's store
// and every view table built on it.
#include "fuzz/SeasonFuzzInput.h"
#include "season/MessageWnd.h"
#include "tests/support/RecordingPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzinput;
  const MiniSeason& mini = Mini();
  ExerciseMatches(ParseMatchLines(InputPieces(data, size), kPerRound, mini.j1Teams, mini.j2Teams),
                  mini.j1Teams);
  static RecordingPlatform platform({2001, 12, 31});
  MemoryFiles files = MiniSeasonFiles();
  files.Put("mini/Data/2001J11Match.txt", std::string(reinterpret_cast<const char*>(data), size));
  CMessageWnd reporter;
  BuildViewTables(CSeasonData(&reporter, "mini", 2001, files));
  platform.messages.clear();
  return 0;
}
