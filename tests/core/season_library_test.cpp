// SPDX-License-Identifier: GPL-3.0-or-later
// The library of season stores: each season loaded once, when first asked for, with its
// own files, its own counting year, and no toto file outside 2001.
#include <gtest/gtest.h>

#include <filesystem>

#include "season/MessageWnd.h"
#include "season/SeasonLibrary.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"

namespace {

namespace fs = std::filesystem;

const char* const kSeasonFiles[] = {"J11Team.txt",  "J12Team.txt", "J2Team.txt", "J11Match.txt",
                                    "J12Match.txt", "J2Match.txt", "Cup.txt"};

struct SeasonLibraryTest : ::testing::Test {
  void SetUp() override {
    fixture::WriteMiniSeason(base);
    // The same small season again as 1999 and 2015, with its cup file but no toto file.
    for (const char* year : {"1999", "2015"}) {
      for (const char* name : kSeasonFiles) {
        fs::copy_file(base.Path() + "/Data/2001" + name, base.Path() + "/Data/" + year + name);
      }
    }
  }
  int Played(const CSeasonData& store) {
    int played = 0;
    for (int slot = 0; slot < store.GetMatchSlotCount(kJ1First); ++slot) {
      if (store.GetCountingDate().Counts(store.GetMatchAt(kJ1First, slot))) ++played;
    }
    return played;
  }

  RecordingPlatform platform{{2001, 3, 12}};
  CMessageWnd reporter;
  TempBaseDir base;
  CSeasonLibrary library{&reporter, base.Path()};
};

TEST_F(SeasonLibraryTest, EachSeasonIsLoadedOnceWhenFirstAskedFor) {
  EXPECT_FALSE(library.IsLoaded(1999));
  CSeasonData* first = library.Get(1999);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(library.IsLoaded(1999));
  EXPECT_FALSE(library.IsLoaded(2001));
  EXPECT_EQ(library.Get(1999), first);
  EXPECT_EQ(first->GetYear(), 1999);
  EXPECT_EQ(library.Get(1998), nullptr);
  EXPECT_FALSE(library.IsLoaded(1998));
  // No toto file is looked for outside 2001, so nothing is reported.
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(first->GetTotoRoundCount(), 0);
  EXPECT_EQ(library.Get(2001)->GetTotoRoundCount(), 1);
}

TEST_F(SeasonLibraryTest, TheCountingTestComparesWithTheStoresOwnYear) {
  // Today is 12 March 2001: round 1 of 2001 has been played, all of 1999, none of 2015.
  EXPECT_EQ(Played(*library.Get(2001)), 2);
  EXPECT_EQ(Played(*library.Get(1999)), 4);
  EXPECT_EQ(Played(*library.Get(2015)), 0);
  EXPECT_EQ(library.Get(2015)->GetAsOfCount(kJ1First).stand.roundNo, 0);
}

TEST_F(SeasonLibraryTest, TheAsOfDateCountsInEachSeasonsOwnYear) {
  library.Get(2001);
  // As of 10 March: round 1 of 2001 (played on 10 March) and of 1999, loaded later.
  library.SetAsOf(MonthDay{3, 10});
  EXPECT_EQ(Played(*library.Get(2001)), 2);
  EXPECT_EQ(Played(*library.Get(1999)), 2);
  EXPECT_EQ(library.Get(1999)->GetStandingRow(kJ1First, 0).played, 1);
  library.SetAsOf(std::nullopt);
  EXPECT_EQ(Played(*library.Get(1999)), 4);
  EXPECT_EQ(library.Get(1999)->GetStandingRow(kJ1First, 4).played, 2);
}

TEST_F(SeasonLibraryTest, AnUnreadableFileIsReportedOnceAndSparesTheOtherSeasons) {
  fs::remove(base.Path() + "/Data/1999J2Match.txt");
  const CSeasonData* broken = library.Get(1999);
  library.Get(1999);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("/Data/1999J2Match.txt"), std::string::npos);
  ASSERT_EQ(broken->GetReadFailures().size(), 1u);
  EXPECT_EQ(broken->GetRoundCount(kJ2), 0);
  EXPECT_EQ(broken->GetRoundCount(kJ1First), 3);
  EXPECT_TRUE(library.Get(2015)->GetReadFailures().empty());
  EXPECT_EQ(library.Get(2015)->GetRoundCount(kJ2), 1);
  EXPECT_EQ(platform.messages.size(), 1u);
}

}  // namespace
