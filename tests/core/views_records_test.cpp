// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of the season-record views on the hand-worked two-stage season.
#include <gtest/gtest.h>

#include "support/Cp932Text.h"
#include "support/SeasonStoreTest.h"
#include "support/TwoStageFixture.h"
#include "views/RecordText.h"
#include "views/SeasonTables.h"

namespace {

using namespace fixture;
using testtext::Utf8;

// The cells of a row as UTF-8.
std::vector<std::string> Row(const CListTable& table, int row) {
  std::vector<std::string> cells;
  for (int column = 0; column < table.ColumnCount(); ++column) {
    cells.push_back(Utf8(table.Cell(row, column)));
  }
  return cells;
}

using RecordViewsTest = TwoStageSeasonTest;

TEST_F(RecordViewsTest, TheYearTableShowsEveryFigureAndItsMarks) {
  const CSeasonData store = Load();
  const auto table = MakeTableForTitle("2001J1年間順位表", &store);
  ASSERT_EQ(table->RowCount(), 4);
  EXPECT_EQ(Row(*table, 0),
            (std::vector<std::string>{"  1", "鹿島", "  6", "  3", "  0", "  2", "  1", " 11",
                                      "  9", "  6", "  3", "  1", "  2", "1st優勝 年間王者"}));
  EXPECT_EQ(Row(*table, 1)[4], "  2");  // 磐田's two V-goal wins
  EXPECT_EQ(Utf8(table->Cell(2, 13)), "2nd優勝 J2降格");
  EXPECT_EQ(table->LinksAt(1, 0).club, kIwata);
  table->SortByColumn(9);  // goals conceded, fewest first
  EXPECT_EQ(table->Cell(0, 1), kKashima);
  EXPECT_EQ(table->Cell(3, 1), kUrawa);
  table->SortByColumn(7);  // points: back to the table's order
  EXPECT_EQ(table->Cell(3, 1), kYokohama);
}

TEST_F(RecordViewsTest, GridCellsShowEachPairingFromTheRowClubsSide) {
  CSeasonData store = Load();
  const auto grid = MakeGridTable(&store, kJ1Second);
  ASSERT_EQ(grid->ColumnCount(), 1 + 4 + 2);
  EXPECT_STREQ(grid->Columns()[2].title, "磐田");
  // 鹿島: lost 0-3 at 浦和, drew 1-1 with 磐田, beat 横浜 2-0; 4 points, 2nd.
  EXPECT_EQ(Row(*grid, 0),
            (std::vector<std::string>{"鹿島", "", "△1-1", "●0-3", "○2-0", "  4", "  2"}));
  // 磐田's extra-time win over 横浜, and 横浜's loss the other way round.
  EXPECT_EQ(Utf8(grid->Cell(1, 4)), "○2V-1");
  EXPECT_EQ(Utf8(grid->Cell(3, 2)), "●1-2V");
  const CellLinks links = grid->LinksAt(1, 4);
  ASSERT_EQ(links.matches.size(), 1u);
  EXPECT_EQ(links.matches[0].comp, kJ1Second);
  EXPECT_EQ(links.matches[0].roundNo, 1);
  EXPECT_EQ(links.matches[0].homeTeam, kIwata);
  EXPECT_EQ(grid->LinksAt(1, 0).club, kIwata);
  // Not played yet by 8月11日: nothing in the cells of later rounds.
  store.SetAsOf(MonthDay{8, 11});
  EXPECT_EQ(MakeGridTable(&store, kJ1Second)->Cell(0, 2), "");
  EXPECT_EQ(Utf8(MakeGridTable(&store, kJ1Second)->Cell(0, 3)), "●0-3");
  store.SetAsOf(MonthDay{8, 10});  // the stage has not begun: no points, no places
  EXPECT_EQ(MakeGridTable(&store, kJ1Second)->Cell(0, 5), " ");
  EXPECT_EQ(MakeGridTable(&store, kJ1Second)->Cell(0, 6), " ");
}

TEST_F(RecordViewsTest, AJ2GridCellListsHomeMatchesBeforeAwayOnes) {
  base.WriteData("J2Match.txt",
                 CrLf({"[*]", "2;0;1;0;1;", MatchLine(3, 11, kSendai, kSapporo, 0, 3, 90), "[*]",
                       "2;0;2;0;1;", MatchLine(3, 18, kSapporo, kSendai, 1, 1, 120), "[*]",
                       "2;0;3;0;1;", MatchLine(3, 25, kSapporo, kSendai, 2, 1, 100)}));
  CSeasonData store = Load();
  const auto grid = MakeGridTable(&store, kJ2);
  EXPECT_EQ(Utf8(grid->Cell(0, 2)), "△1-1 ○2V-1 ○3-0");
  const CellLinks links = grid->LinksAt(0, 2);
  ASSERT_EQ(links.matches.size(), 3u);
  EXPECT_EQ(Utf8(links.matches[0].label), "第2節 H △1-1");
  EXPECT_EQ(Utf8(links.matches[2].label), "第1節 A ○3-0");
  // Three meetings of a pairing: each row has room for three results, one a line.
  EXPECT_EQ(grid->LinesPerRow(), 3);
  EXPECT_TRUE(grid->FrozenFirstColumn());
  std::vector<std::string> lines;
  for (const std::string& line : grid->CellLines(0, 2)) lines.push_back(Utf8(line));
  EXPECT_EQ(lines, (std::vector<std::string>{"△1-1", "○2V-1", "○3-0"}));
  EXPECT_EQ(grid->CellLines(0, 0), std::vector<std::string>{grid->Cell(0, 0)});  // the name
  EXPECT_TRUE(grid->CellLines(0, 1).empty());  // no club meets itself
  store.SetAsOf(MonthDay{3, 11});  // later meetings not played yet still take their line
  EXPECT_EQ(MakeGridTable(&store, kJ2)->LinesPerRow(), 3);
}

TEST_F(RecordViewsTest, MostMeetingsCountsEachPairingEitherWayRound) {
  auto match = [](const char* home, const char* away) {
    MatchRecord m;
    m.homeTeam = home;
    m.awayTeam = away;
    return m;
  };
  EXPECT_EQ(MostMeetings({}), 1);
  EXPECT_EQ(MostMeetings({match("a", "b"), match("b", "c")}), 1);
  EXPECT_EQ(MostMeetings({match("a", "b"), match("b", "a"), match("a", "c")}), 2);
  // A slot without both clubs (a club resting) is no meeting.
  EXPECT_EQ(MostMeetings({match("", ""), match("", ""), match("a", "")}), 1);
}

TEST_F(RecordViewsTest, TheClubSeasonListsEveryMatchWithASummary) {
  CSeasonData store = Load();
  store.SetAsOf(MonthDay{8, 18});
  const auto season = MakeClubSeasonTable(&store, kIwata);
  // Five league matches, then the league cup's final.
  ASSERT_EQ(season->RowCount(), 7);
  EXPECT_EQ(Row(*season, 1), (std::vector<std::string>{"J1 1st", " 2", "03/17", "土", "H", "横浜",
                                                       "1V-0", "○V", " 2", "15,000", "国立"}));
  EXPECT_EQ(Row(*season, 0)[6], "1-2");
  EXPECT_EQ(Row(*season, 0)[7], "●");
  // The 2nd stage's last round is after the as-of date: a fixture without a result.
  EXPECT_EQ(Row(*season, 5), (std::vector<std::string>{"J1 2nd", " 3", "08/25", "土", "H", "浦和",
                                                       "", "", "", "", "国立"}));
  EXPECT_EQ(season->LinksAt(1, 5).club, kYokohama);
  EXPECT_EQ(season->LinksAt(1, 2).matches.at(0).awayTeam, kYokohama);
  std::vector<std::string> summary;
  for (const std::string& line : season->Summary()) summary.push_back(Utf8(line));
  EXPECT_EQ(
      summary,
      (std::vector<std::string>{
          "通算 5試合 3勝(うちV勝2) 1分 1敗  勝点 8",
          "ホーム 2勝(うちV勝2) 0分 0敗  アウェイ 1勝 1分 1敗", "総得点 7  総失点 4  得失点差 +3",
          "ホーム平均観客数 15,500人  最近5試合 ●○○○△  最長不敗 4試合", "シーズン 未定"}));
  EXPECT_EQ(MakeClubSeasonTable(&store, "none")->RowCount(), 0);
  // The cup final after the as-of date has no result; once played it shows the
  // shoot-out lost, and the summary the stage the club reached.
  const std::vector<std::string> final = Row(*season, 6);
  EXPECT_EQ(std::vector<std::string>(final.begin() + 2, final.end()),
            (std::vector<std::string>{"10/27", "土", "H", "横浜", "", "", "", "", "国立"}));
  EXPECT_TRUE(season->LinksAt(6, 6).matches.empty());
  store.SetAsOf(std::nullopt);
  const auto whole = MakeClubSeasonTable(&store, kIwata);
  EXPECT_EQ(Row(*whole, 6)[6], "0-0(PK1-3)");
  EXPECT_EQ(Row(*whole, 6)[7], "●PK");
  EXPECT_EQ(Utf8(whole->Summary().back()),
            "シーズン " + Row(*whole, 6)[0] + " " + Row(*whole, 6)[1]);
}

TEST_F(RecordViewsTest, CupScoresCarryTheVGoalAndTheShootOut) {
  CSeasonData store = Load();
  const auto cups = MakeTableForTitle("2001カップ戦・チャンピオンシップ", &store);
  ASSERT_EQ(cups->RowCount(), 3);
  EXPECT_EQ(Row(*cups, 1),
            (std::vector<std::string>{"チャンピオンシップ", "第２戦", "12/08", "土", "15:00",
                                      "鹿島", "1V-0", "浦和", "国立", "40,000", "2-1 鹿島"}));
  EXPECT_EQ(Utf8(cups->Cell(0, 6)), "1-1");
  EXPECT_EQ(Utf8(cups->Cell(2, 6)), "0-0(PK1-3)");
  store.SetAsOf(MonthDay{12, 1});
  const auto early = MakeCupTable(&store);
  EXPECT_EQ(early->Cell(1, 6), " ");
  EXPECT_EQ(early->Cell(1, 9), " ");
  EXPECT_EQ(early->Cell(1, 10), " ");
}

TEST_F(RecordViewsTest, CrowdsSortHighToLowWithTheTotalsBelow) {
  const CSeasonData store = Load();
  const auto crowds = MakeTableForTitle("2001観客動員", &store);
  ASSERT_EQ(crowds->RowCount(), 6 + 4);
  EXPECT_EQ(Row(*crowds, 0), (std::vector<std::string>{"J1", "鹿島", "  4", "80,000", "20,000",
                                                       "30,000", "J1 2nd 第3節 08/25 横浜",
                                                       "10,000", "J1 1st 第2節 03/17 浦和"}));
  EXPECT_EQ(Row(*crowds, 8)[1], "J1 年間");
  EXPECT_EQ(Row(*crowds, 8)[3], "276,000");
  crowds->SortByColumn(4);  // average
  EXPECT_EQ(crowds->Cell(0, 1), kUrawa);
  EXPECT_EQ(crowds->Cell(5, 1), kSendai);
  EXPECT_EQ(Utf8(crowds->Cell(6, 0)), "合計");
  EXPECT_EQ(crowds->LinksAt(0, 1).club, kUrawa);
  EXPECT_TRUE(crowds->LinksAt(7, 1).club.empty());
}

TEST_F(RecordViewsTest, MatchAndStandingsRowsLeadToTheirMatchAndClub) {
  const CSeasonData store = Load();
  const auto matches = MakeTableForTitle("2001J12nd対戦表", &store);
  const CellLinks links = matches->LinksAt(1, 0);
  ASSERT_EQ(links.matches.size(), 1u);
  EXPECT_EQ(links.matches[0].comp, kJ1Second);
  EXPECT_EQ(links.matches[0].awayTeam, kYokohama);
  EXPECT_TRUE(matches->LinksAt(2, 0).matches.empty());  // an empty slot of the round
  const auto standings = MakeTableForTitle("2001J11st順位表", &store);
  EXPECT_EQ(standings->LinksAt(0, 5).club, standings->Cell(0, 2));
}

struct TotoLinksTest : SeasonStoreTest {};

TEST_F(TotoLinksTest, ADesignatedMatchLeadsToItsLeagueMatch) {
  WriteMiniSeason(base);
  const CSeasonData store = Load();
  const auto toto = MakeTableForTitle("2001TOTOの結果", &store);
  ASSERT_EQ(toto->RowCount(), 13);
  const struct {
    int row, comp;
    std::string home;
  } cases[] = {{0, kJ1First, kKashima}, {1, kJ1First, kUrawa}, {2, kJ2, kSapporo}};
  for (const auto& c : cases) {
    const CellLinks links = toto->LinksAt(c.row, 3);
    ASSERT_EQ(links.matches.size(), 1u) << c.row;
    EXPECT_EQ(links.matches[0].comp, c.comp);
    EXPECT_EQ(links.matches[0].roundNo, 1);
    EXPECT_EQ(links.matches[0].homeTeam, c.home);
  }
  EXPECT_TRUE(toto->LinksAt(3, 0).matches.empty());  // no match designated as number 4
}

TEST(RecordText, ScoresAndMarks) {
  CupMatch cup;
  cup.homeGoals = 1;
  cup.awayGoals = 2;
  cup.extraTime = 1;
  cup.awayExtraGoals = 1;
  EXPECT_EQ(CupScore(cup), "1-2V");
  cup.awayExtraGoals = 0;
  EXPECT_EQ(CupScore(cup), "1-2");  // extra time without a goal
  EXPECT_EQ(AnnualMarkText(0), "");
  EXPECT_EQ(Utf8(AnnualMarkText(kRelegated)), "J2降格");
}

}  // namespace
