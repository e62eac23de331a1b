// SPDX-License-Identifier: GPL-3.0-or-later
// The titles of the cross-season windows, with and without the clubs they show.
#include <gtest/gtest.h>

#include "views/HistoryTitles.h"

namespace {

// Tests the translation between window titles and what they show. ResolveHistoryTitle splits a
// title into a kind, a league and up to two clubs; a title that does not fit a known form exactly
// gives kNone with the other fields empty. The builder functions are then checked to produce
// titles of the forms the table above them accepts.
TEST(HistoryTitles, EachTitleStandsForItsWindowAndClubs) {
  struct Case {
    const char* title;
    HistoryKind kind;
    const char* league;
    const char* club;
    const char* other;
  } const cases[] = {
      {"クラブ史", HistoryKind::kClubHistory, "", "", ""},
      {"クラブ史 - 鹿島", HistoryKind::kClubHistory, "", "鹿島", ""},
      {"対戦成績", HistoryKind::kHeadToHead, "", "", ""},
      {"対戦成績 - 浦和 - Ｇ大阪", HistoryKind::kHeadToHead, "", "浦和", "Ｇ大阪"},
      {"J1通算成績", HistoryKind::kAllTime, "J1", "", ""},
      {"J3通算成績", HistoryKind::kAllTime, "J3", "", ""},
      {"リーグ記録", HistoryKind::kRecords, "", "", ""},
      // Not these windows: a season's title, a cut or padded one.
      {"2001クラブ別成績", HistoryKind::kNone, "", "", ""},
      {"クラブ史 - ", HistoryKind::kNone, "", "", ""},
      {"クラブ史X", HistoryKind::kNone, "", "", ""},
      {"対戦成績 - 浦和", HistoryKind::kNone, "", "", ""},
      {"対戦成績 - 浦和 - ", HistoryKind::kNone, "", "", ""},
      {"J4通算成績", HistoryKind::kNone, "", "", ""},
      {"", HistoryKind::kNone, "", "", ""},
  };
  for (const Case& c : cases) {
    const HistoryTitle title = ResolveHistoryTitle(c.title);
    EXPECT_EQ(title.kind, c.kind) << c.title;
    EXPECT_EQ(title.league, c.league) << c.title;
    EXPECT_EQ(title.club, c.club) << c.title;
    EXPECT_EQ(title.other, c.other) << c.title;
  }
  EXPECT_EQ(ClubHistoryTitle("鹿島"), "クラブ史 - 鹿島");
  // An empty club gives the bare title without the " - " separator, which matters because a
  // separator with nothing after it resolves to kNone.
  EXPECT_EQ(ClubHistoryTitle(""), "クラブ史");
  EXPECT_EQ(HeadToHeadTitle("浦和", "Ｇ大阪"), "対戦成績 - 浦和 - Ｇ大阪");
  EXPECT_EQ(AllTimeTitle("J2"), "J2通算成績");
}

}  // namespace
