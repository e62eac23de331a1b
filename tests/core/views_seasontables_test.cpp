// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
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
      {"2001J11st対戦表", 24, 13}, {"2001J12nd対戦表", 0, 13}, {"2001J2対戦表", 6, 13},
      {"2001J11st順位表", 8, 17},  {"2001J12nd順位表", 0, 17}, {"2001J2順位表", 2, 17},
      {"2001TOTOの結果", 13, 14},  {"2001TOTOの配当", 1, 11},  {"TOTOの予想リスト", 13, 10},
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
  // The walk stops at the first empty slot of round 1.
  EXPECT_EQ(PlayedTitleOf("2001J11st順位表", &m_season, kJ1First),
            "2001J11st順位表 (第1節  3月10日終了時)");
  EXPECT_EQ(PlayedTitleOf("2001J2対戦表", &m_season, kJ2), "2001J2対戦表 (第1節  3月11日終了時)");
  EXPECT_EQ(PlayedTitleOf("2001J12nd対戦表", &m_season, kJ1Second), "");
  EXPECT_EQ(PlayedTitleOf("2001J2対戦表", nullptr, kJ2), "");
}

}  // namespace
