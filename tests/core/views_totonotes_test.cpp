// SPDX-License-Identifier: GPL-3.0-or-later
// The notes of the toto windows on the shipped season (no rounds) and on the sample.
#include <gtest/gtest.h>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "views/TotoNotes.h"

namespace {

// Checks which notes ComposeTotoNotes fills for a season. One without toto rounds gets only the
// text shown inside the empty list, the sample season gets only a caption mark and a line above
// the list, and no season at all leaves all three blank.
const std::string kRepo = KELVORA_SOURCE_DIR;

TEST(TotoNotes, AnEmptyFileIsSaidInsideTheListAndASampleAboveIt) {
  RecordingPlatform platform;
  CMessageWnd reporter;
  const CSeasonData shipped(&reporter, kRepo);
  const TotoNotes real = ComposeTotoNotes(&shipped);
  EXPECT_EQ(real.captionMark, "");
  EXPECT_EQ(real.sampleLine, "");
  EXPECT_TRUE(real.emptyList.starts_with(
      "この基本フォルダーの Data/2001Toto.txt には toto の回が入っていません。\n"));
  EXPECT_NE(real.emptyList.find("examples/toto-sample"), std::string::npos);

  const CSeasonData sample(&reporter, kRepo + "/examples/toto-sample");
  const TotoNotes marked = ComposeTotoNotes(&sample);
  EXPECT_EQ(marked.captionMark, "（見本）");
  EXPECT_EQ(marked.sampleLine, sample.GetTotoSampleNote());
  // The sample line is passed on in the data's own encoding, so it is converted before being
  // compared with a UTF-8 literal.
  EXPECT_TRUE(testtext::Utf8(marked.sampleLine).starts_with("これは見本です"));
  EXPECT_EQ(marked.emptyList, "");

  const TotoNotes none = ComposeTotoNotes(nullptr);
  EXPECT_EQ(none.emptyList + none.captionMark + none.sampleLine, "");
}

}  // namespace
