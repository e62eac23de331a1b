// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the eras of V-goals and shoot-outs show the columns the era has, the
// shoot-out's score beside the match's, and 2026/27's fixtures without results.
#include <gtest/gtest.h>

#include <algorithm>

#include "season/HomeAwayTables.h"
#include "season/MessageWnd.h"
#include "season/SeasonCatalog.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "views/SeasonTables.h"

namespace {

using testtext::Sjis;

std::vector<std::string> Titles(const CListTable& table) {
  std::vector<std::string> titles;
  for (const ListColumn& column : table.Columns()) titles.push_back(column.title);
  return titles;
}

class ResultKindViews : public ::testing::Test {
 protected:
  CSeasonData Load(SeasonKey key) {
    return CSeasonData(&reporter, KELVORA_SOURCE_DIR, DescribeSeason(KELVORA_SOURCE_DIR, key));
  }
  RecordingPlatform platform;
  CMessageWnd reporter;
};

TEST_F(ResultKindViews, StandingsShowTheColumnsOfTheirEra) {
  const std::vector<std::string> k1993 = {
      "節",   "順位",   "チーム名", "試合数",   "勝数",  "90分勝", "V勝",   "PK勝",  "PK負",
      "負数", "総得点", "総失点",   "得失点差", "H勝数", "H負数",  "A勝数", "A負数", "区分"};
  const std::vector<std::string> k2026 = {
      "節",   "順位",   "チーム名", "試合数",   "勝数",  "90分勝", "PK勝",  "PK負", "負数",
      "勝点", "総得点", "総失点",   "得失点差", "H勝数", "H負数",  "A勝数", "A負数"};
  const std::vector<std::string> k2001 = {
      "節",     "順位",     "チーム名", "試合数",  "勝数",  "引分数", "負数",    "勝点",  "総得点",
      "総失点", "得失点差", "H勝数",    "H引分数", "H負数", "A勝数",  "A引分数", "A負数", "区分"};
  const CSeasonData s1993 = Load({1993, false});
  const CSeasonData s2026 = Load({2026, false});
  const CSeasonData s2001 = Load({2001, false});
  const auto t1993 = MakeStandingsTable(&s1993, 0);
  EXPECT_EQ(Titles(*t1993), k1993);
  EXPECT_EQ(Titles(*MakeStandingsTable(&s2026, 0)), k2026);
  EXPECT_EQ(Titles(*MakeStandingsTable(&s2001, 0)), k2001);
  // 1993's 1st stage after its last round: 鹿島 13 wins, 12 in 90 minutes, one V-goal.
  ASSERT_GT(t1993->RowCount(), 0);
  EXPECT_EQ(t1993->Cell(0, 2), Sjis("鹿島"));
  EXPECT_EQ(t1993->Cell(0, 4), " 13");
  EXPECT_EQ(t1993->Cell(0, 5), " 12");
  EXPECT_EQ(t1993->Cell(0, 6), "  1");
  // The grid of an era without points closes each row with the wins.
  const auto grid = MakeGridTable(&s1993, 0);
  const int wins = grid->ColumnCount() - 2;
  EXPECT_STREQ(grid->Columns()[wins].title, "勝数");
  ASSERT_EQ(grid->Cell(0, 0), Sjis("鹿島"));
  EXPECT_EQ(grid->Cell(0, wins), " 13");
  EXPECT_STREQ(MakeGridTable(&s2001, 0)->Columns().rbegin()[1].title, "勝点");
  // The year table of 1993: no draws and no points either.
  const std::vector<std::string> year = Titles(*MakeAnnualTable(&s1993));
  EXPECT_EQ(std::count(year.begin(), year.end(), "引分数"), 0);
  EXPECT_EQ(std::count(year.begin(), year.end(), "勝点"), 0);
  EXPECT_EQ(std::count(year.begin(), year.end(), "PK勝"), 1);
}

TEST_F(ResultKindViews, AShootOutShowsBesideTheScoreAndCountsByTheEraPoints) {
  const CSeasonData s2026 = Load({2026, false});
  const auto matches = MakeMatchTable(&s2026, 0);
  EXPECT_EQ(matches->Columns()[8].widthChars, 7);
  // Round 1: FC東京 1-1 鹿島, 鹿島 lost the shoot-out 4-5.
  ASSERT_EQ(matches->Cell(1, 6), Sjis("FC東京"));
  EXPECT_EQ(matches->Cell(1, 7) + matches->Cell(1, 8) + matches->Cell(1, 9), " 1(PK5-4) 1");
  EXPECT_EQ(matches->Cell(0, 8), "  =>");
  // The home table counts the shoot-outs by 2026's points: 2 a win, 1 a loss.
  for (const StandingRow& row : SideStandings(s2026, 0, TableSide::kHome)) {
    const int64_t wins = row.homeWins - row.pkWins;
    EXPECT_EQ(row.points, 3 * wins + 2 * row.pkWins + row.pkLosses) << row.name;
  }
  EXPECT_EQ(Titles(*MakeMatchTable(&s2026, 0)).size(), 13u);
  const CSeasonData s2001 = Load({2001, false});
  EXPECT_EQ(MakeMatchTable(&s2001, 0)->Columns()[8].widthChars, 4);
}

TEST_F(ResultKindViews, TheFixturesOf2026_27AreListedAndTheTablesSayThereIsNoMatch) {
  const CSeasonData season = Load({2026, true});
  const auto matches = MakeMatchTable(&season, 0);
  EXPECT_EQ(matches->RowCount(), 380);
  int undated = 0;
  for (int row = 0; row < matches->RowCount(); ++row) {
    EXPECT_EQ(matches->Cell(row, 7), " ");
    if (matches->Cell(row, 1) == " ") {
      ++undated;
      EXPECT_EQ(matches->Cell(row, 4), Sjis("未定"));
    }
  }
  EXPECT_EQ(undated, 1);
  const auto standings = MakeStandingsTable(&season, 0);
  EXPECT_EQ(standings->RowCount(), 0);
  EXPECT_EQ(standings->EmptyNote(), "まだ試合がありません");
}

}  // namespace
