// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "views/ViewTitles.h"

namespace {

// Pins how window titles are read and built. ResolveViewTitle maps an exact title to a view kind
// and competition index, DataViewTitleOf first cuts a title back to the one that names its data,
// and ClubOfTitle returns the club that was cut off. ClubSeasonTitle and PlayedTitle go the other
// way and append a club, or a round and date.
TEST(ViewTitlesTest, NineTitlesAreKnownExactly) {
  struct Case {
    const char* title;
    SeasonViewKind kind;
    int comp;
  };
  // The last three must not match: a lower-case j, a year before the prediction list title, and an
  // empty string all give kNone with comp 0.
  const Case cases[] = {
      {"2001J11st対戦表", SeasonViewKind::kMatches, 0},
      {"2001J12nd対戦表", SeasonViewKind::kMatches, 1},
      {"2001J2対戦表", SeasonViewKind::kMatches, 2},
      {"2001J11st順位表", SeasonViewKind::kStandings, 0},
      {"2001J12nd順位表", SeasonViewKind::kStandings, 1},
      {"2001J2順位表", SeasonViewKind::kStandings, 2},
      {"2001TOTOの結果", SeasonViewKind::kToto, 0},
      {"2001TOTOの配当", SeasonViewKind::kTotoShare, 0},
      {"TOTOの予想リスト", SeasonViewKind::kToto, 0},
      {"2001j11st対戦表", SeasonViewKind::kNone, 0},
      {"2001TOTOの予想リスト", SeasonViewKind::kNone, 0},
      {"", SeasonViewKind::kNone, 0},
  };
  for (const Case& c : cases) {
    const SeasonViewTitle view = ResolveViewTitle(c.title);
    EXPECT_EQ(view.kind, c.kind) << c.title;
    EXPECT_EQ(view.comp, c.comp) << c.title;
  }
  // Results and prediction list both resolve to kToto, so only this check tells them apart.
  EXPECT_TRUE(IsPredictionListTitle("TOTOの予想リスト"));
  EXPECT_FALSE(IsPredictionListTitle("2001TOTOの結果"));
}

TEST(ViewTitlesTest, ExtendedTitleStandsForItsDataViewTitle) {
  EXPECT_EQ(DataViewTitleOf("2001J2対戦表 (第44節 11月24日終了時)"), "2001J2対戦表");
  EXPECT_EQ(DataViewTitleOf("2001J12nd順位表 (第1節  8月11日終了時)"), "2001J12nd順位表");
  EXPECT_EQ(DataViewTitleOf("2001J2対戦表"), "2001J2対戦表");
  // Only the round suffix of a match or standings title is cut; a toto title or a trailing ".txt"
  // comes back whole.
  EXPECT_EQ(DataViewTitleOf("2001TOTOの結果 (第1節)"), "2001TOTOの結果 (第1節)");
  EXPECT_EQ(DataViewTitleOf("2001J2対戦表.txt"), "2001J2対戦表.txt");
}

TEST(ViewTitlesTest, AClubSeasonTitleNamesItsClub) {
  EXPECT_EQ(ClubSeasonTitle("2001クラブ別成績", "磐田"), "2001クラブ別成績 - 磐田");
  EXPECT_EQ(ClubSeasonTitle("1999クラブ別成績", ""), "1999クラブ別成績");
  struct Case {
    const char* title;
    const char* dataTitle;
    const char* club;
  };
  for (const Case& c :
       {Case{"2001クラブ別成績 - 磐田", "2001クラブ別成績", "磐田"},
        Case{"2015クラブ別成績 - 横浜FC", "2015クラブ別成績", "横浜FC"},
        Case{"2001クラブ別成績", "2001クラブ別成績", ""},
        // Only a club season title carries a club.
        Case{"2001J2対戦表 - 磐田", "2001J2対戦表 - 磐田", ""}, Case{"x - 磐田", "x - 磐田", ""}}) {
    EXPECT_EQ(DataViewTitleOf(c.title), c.dataTitle) << c.title;
    EXPECT_EQ(ClubOfTitle(c.title), c.club) << c.title;
  }
  // The club has to be cut off before the title is resolved; the year then comes from the title's
  // own digits.
  EXPECT_EQ(ResolveViewTitle(DataViewTitleOf("2016クラブ別成績 - 磐田")).year, 2016);
}

TEST(ViewTitlesTest, PlayedTitleNamesRoundAndDate) {
  TablesStand latest{5, 4, 14};
  // Two spaces between 節 and the month: one from the format, one from "%2d".
  EXPECT_EQ(PlayedTitle("2001J11st対戦表", latest), "2001J11st対戦表 (第5節  4月14日終了時)");
  // Round 0 yields an empty string, not the bare title.
  latest.roundNo = 0;
  EXPECT_EQ(PlayedTitle("2001J11st対戦表", latest), "");
}

}  // namespace
