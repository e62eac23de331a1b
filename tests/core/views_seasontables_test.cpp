// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>

#include "charts/SeasonCharts.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "shell/DataTitles.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"
#include "views/SeasonTables.h"

using testtext::Sjis;

namespace {

// The mini season is written before the store reads it.
struct MiniSeasonDir : TempBaseDir {
  MiniSeasonDir() { fixture::WriteMiniSeason(*this); }
};

class SeasonTablesTest : public ::testing::Test {
 protected:
  RecordingPlatform m_platform;
  MiniSeasonDir m_base;
  CMessageWnd m_reporter;
  CSeasonData m_season{&m_reporter, m_base.Path()};
};

TEST_F(SeasonTablesTest, EveryDataTitleOpensItsRows) {
  struct Case {
    const char* title;
    int rows;
    int columns;
  };
  const Case cases[] = {
      {"2001J11st対戦表", 24, 13},
      {"2001J12nd対戦表", 0, 13},
      {"2001J2対戦表", 6, 13},
      // A table with place zones has a last column of marks (区分).
      {"2001J11st順位表", 8, 18},
      {"2001J12nd順位表", 0, 18},
      {"2001J2順位表", 2, 18},
      {"2001TOTOの結果", 13, 14},
      {"2001TOTOの配当", 1, 11},
      {"TOTOの予想リスト", 13, 10},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<CListTable> table = MakeTableForTitle(c.title, &m_season);
    ASSERT_NE(table, nullptr) << c.title;
    EXPECT_EQ(table->RowCount(), c.rows) << c.title;
    EXPECT_EQ(table->ColumnCount(), c.columns) << c.title;
    const std::unique_ptr<CListTable> none = MakeTableForTitle(c.title, nullptr);
    EXPECT_EQ(none->RowCount(), 0) << c.title;
  }
  EXPECT_EQ(MakeTableForTitle("2001J11st", &m_season), nullptr);
}

TEST_F(SeasonTablesTest, MatchRowsShowRanksOfFinishedRoundsOnly) {
  const std::unique_ptr<CMatchTable> table = MakeMatchTable(&m_season, kJ1First);
  const std::vector<std::string> first = {"1",
                                          " 3",
                                          "10",
                                          Sjis("土"),
                                          "15:00",
                                          " 1",
                                          fixture::kKashima,
                                          " 2",
                                          "<=",
                                          " 1",
                                          fixture::kIwata,
                                          " 4",
                                          fixture::kNational};
  for (int column = 0; column < 13; ++column)
    EXPECT_EQ(table->Cell(0, column), first[column]) << column;
  EXPECT_EQ(table->Cell(16, 5), " ");
  EXPECT_EQ(table->Cell(16, 8), " ");
  // Each round block has 8 slots but 2 matches: the first unfinished row is an empty
  // slot of round 1, so the list opens at the top.
  EXPECT_EQ(table->Cell(2, 6), "");
  EXPECT_EQ(table->ScrollRows(), 0);
}

TEST_F(SeasonTablesTest, TotoRowsJoinTheirMatches) {
  const std::unique_ptr<CTotoTable> table = MakeTotoTable(&m_season, TotoListKind::kResults);
  const std::vector<std::string> first = {
      "  1",           "  1",   fixture::kKashima, " 2",     fixture::kNational, " 1",
      fixture::kIwata, "1",     "        3,000",   " 25.00", "        4,000",    " 33.33",
      "        5,000", " 41.66"};
  for (int column = 0; column < 14; ++column)
    EXPECT_EQ(table->Cell(0, column), first[column]) << column;
  EXPECT_EQ(table->Cell(2, 6), fixture::kSendai);
  EXPECT_EQ(table->Cell(2, 7), "2");
}

TEST_F(SeasonTablesTest, PayoutRowAndPlayedTitles) {
  const std::unique_ptr<CTotoShareTable> table = MakeTotoShareTable(&m_season);
  EXPECT_EQ(table->Cell(0, 1), "      12,000");
  EXPECT_EQ(table->Cell(0, 5), "   1,000,000");
  EXPECT_EQ(table->Cell(0, 10), " 0.231");
  // Round 3 is not played: the tables stand after round 2.
  EXPECT_EQ(PlayedTitleOf("2001J11st順位表", &m_season, kJ1First),
            "2001J11st順位表 (第2節  3月17日終了時)");
  EXPECT_EQ(PlayedTitleOf("2001J2対戦表", &m_season, kJ2), "2001J2対戦表 (第1節  3月11日終了時)");
  EXPECT_EQ(PlayedTitleOf("2001J12nd対戦表", &m_season, kJ1Second), "");
  EXPECT_EQ(PlayedTitleOf("2001J2対戦表", nullptr, kJ2), "");
}

}  // namespace

// Scores at the ends of int32: differences and sums leave 32 bits in every table, its
// cells and its sort keys (the sanitized build stops at an overflow).
TEST(ExtremeScoresTest, EveryViewShowsTheTrueDifferences) {
  using namespace fixture;
  RecordingPlatform platform;
  MiniSeasonDir base;
  base.WriteData(
      "J11Match.txt",
      CrLf({"[*]", "1;0;1;1;1;", MatchLine(3, 10, kKashima, kIwata, -2147483647 - 1, 3, 90),
            MatchLine(3, 10, kUrawa, kYokohama, 2147483647, -5, 90), "[*]", "1;0;2;1;1;",
            MatchLine(3, 17, kIwata, kUrawa, 2147483647, 2147483647, 90),
            MatchLine(3, 17, kYokohama, kKashima, 1, -2147483647 - 1, 90)}));
  CMessageWnd reporter;
  const CSeasonData season(&reporter, base.Path());
  const auto standings = MakeStandingsTable(&season, kJ1First);
  std::map<std::string, std::string> difference;  // club → 得失点差 of the latest round
  for (int row = 0; row < standings->RowCount() / 2; ++row) {
    difference[standings->Cell(row, 2)] = standings->Cell(row, 10);
  }
  // The store keeps its counters within int32: Kashima's goals stay at -2^31.
  EXPECT_EQ(difference[kKashima], "-2147483652");
  EXPECT_EQ(difference[kIwata], "2147483648");
  const std::string summary = MakeClubSeasonTable(&season, kKashima)->Summary()[2];
  EXPECT_NE(summary.find(Sjis("得失点差 -4294967300")), std::string::npos) << summary;
  // Every view opens on it: each column sorted and its cells composed; every chart too.
  std::size_t cells = 0;
  for (const char* title : DataTitle::kAll) {
    SCOPED_TRACE(title);
    const auto table = MakeTableForTitle(title, &season);
    if (!table) continue;
    for (int column = 0; column < table->ColumnCount(); ++column) {
      table->SortByColumn(column);
      for (int row = 0; row < table->RowCount(); ++row) cells += table->Cell(row, column).size();
    }
  }
  EXPECT_GT(cells, 0u);
  for (const ChartTitleEntry& chart : kChartTitles) {
    const std::string title(chart.title);
    ComposeSeasonChart(season, chart.request, title.c_str());
  }
  for (int column = 0; column < standings->ColumnCount(); ++column) standings->SortByColumn(column);
}
