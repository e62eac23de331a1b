// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/StandingRows.h"

namespace {

struct Line {
  const char* name;
  int rank;
  int goalsFor;
  int goalsAgainst;
};

// A history of `rounds` tables of the given lines (best first), the first `done`
// rounds finished; each round's goals are the line's goals times the round number.
std::vector<StandingRow> History(const std::vector<Line>& lines, int rounds, int done) {
  std::vector<StandingRow> history;
  for (int c = 1; c <= rounds; ++c) {
    for (const Line& line : lines) {
      StandingRow row;
      row.name = line.name;
      row.roundNo = c;
      row.roundDone = c <= done;
      row.rank = line.rank;
      row.played = c;
      row.points = 3 * c;
      row.goalsFor = line.goalsFor * c;
      row.goalsAgainst = line.goalsAgainst * c;
      row.homeWins = 1, row.awayWins = 2, row.homeDraws = 3, row.awayDraws = 4;
      row.homeLosses = 2, row.awayLosses = 1;
      history.push_back(row);
    }
  }
  return history;
}

const std::vector<Line> kLines = {{"Urawa", 1, 3, 1}, {"Kashima", 2, 2, 2}, {"Iwata", 3, 1, 5}};

std::vector<std::string> Column(const CListTable& table, int column) {
  std::vector<std::string> cells;
  for (int row = 0; row < table.RowCount(); ++row) cells.push_back(table.Cell(row, column));
  return cells;
}

TEST(StandingsTableTest, LatestFinishedRoundFirstWithRoundNumberOnItsFirstRow) {
  const CStandingsTable table(History(kLines, 5, 2), 5, 3);
  ASSERT_EQ(table.RowCount(), 6);
  EXPECT_EQ(Column(table, 0), (std::vector<std::string>{"  2", " ", " ", "  1", " ", " "}));
  EXPECT_EQ(Column(table, 2),
            (std::vector<std::string>{"Urawa", "Kashima", "Iwata", "Urawa", "Kashima", "Iwata"}));
  EXPECT_EQ(Column(table, 8), (std::vector<std::string>{"  6", "  4", "  2", "  3", "  2", "  1"}));
}

TEST(StandingsTableTest, CellsAreThreeWideNumbers) {
  const CStandingsTable table(History(kLines, 1, 1), 1, 3);
  const std::vector<std::string> iwata = {"  1", "  3", "Iwata", "  1", "  3", "  7",
                                          "  3", "  3", "  1",   "  5", " -4", "  1",
                                          "  3", "  2", "  2",   "  4", "  1"};
  for (int column = 0; column < 17; ++column)
    EXPECT_EQ(table.Cell(2, column), column == 0 ? " " : iwata[column]) << column;
}

TEST(StandingsTableTest, NoRowsWithoutAFinishedRound) {
  const CStandingsTable table(History(kLines, 4, 0), 4, 3);
  EXPECT_EQ(table.RowCount(), 0);
  const CStandingsTable noTeams({}, 4, 0);
  EXPECT_EQ(noTeams.RowCount(), 0);
}

TEST(StandingsTableTest, SortsAndRestores) {
  CStandingsTable table(History(kLines, 4, 2), 4, 3);
  // Name descending, each team's latest round first; unfinished rounds never appear.
  table.SortByColumn(2);
  EXPECT_EQ(Column(table, 2),
            (std::vector<std::string>{"Urawa", "Urawa", "Kashima", "Kashima", "Iwata", "Iwata"}));
  EXPECT_EQ(Column(table, 0), (std::vector<std::string>{"  2", "  1", "  2", "  1", "  2", "  1"}));
  // Fewest goals against first, ties in their previous order.
  table.SortByColumn(9);
  EXPECT_EQ(Column(table, 9), (std::vector<std::string>{"  1", "  2", "  2", "  4", "  5", " 10"}));
  EXPECT_EQ(Column(table, 2)[1], "Urawa");
  // Best goal difference first.
  table.SortByColumn(10);
  EXPECT_EQ(Column(table, 10),
            (std::vector<std::string>{"  4", "  2", "  0", "  0", " -4", " -8"}));
  // Column 8 then column 1: the round-by-round layout again.
  table.SortByColumn(8);
  EXPECT_EQ(Column(table, 8), (std::vector<std::string>{"  6", "  4", "  3", "  2", "  2", "  1"}));
  table.SortByColumn(1);
  EXPECT_FALSE(table.IsSorted());
  EXPECT_EQ(Column(table, 0), (std::vector<std::string>{"  2", " ", " ", "  1", " ", " "}));
  EXPECT_EQ(Column(table, 8), (std::vector<std::string>{"  6", "  4", "  2", "  3", "  2", "  1"}));
}

TEST(StandingsTableTest, DescendingTiesReverseOnEachClick) {
  // Kashima has the same goals for (2) and rank in both rounds: a tie under column 8.
  std::vector<StandingRow> history = History({{"Urawa", 1, 3, 0}, {"Kashima", 2, 2, 0}}, 2, 2);
  history[3].goalsFor = 2;  // Kashima after round 2
  CStandingsTable tied(history, 2, 2);
  tied.SortByColumn(8);
  EXPECT_EQ(Column(tied, 0), (std::vector<std::string>{"  2", "  1", "  2", "  1"}));
  tied.SortByColumn(8);
  EXPECT_EQ(Column(tied, 0), (std::vector<std::string>{"  2", "  1", "  1", "  2"}));
  tied.SortByColumn(8);
  EXPECT_EQ(Column(tied, 0), (std::vector<std::string>{"  2", "  1", "  2", "  1"}));
}

TEST(StandingsTableTest, AtMostAThousandRowsOfWholeRounds) {
  std::vector<Line> lines;
  for (int i = 0; i < 16; ++i) lines.push_back({"T", i + 1, i, 0});
  CStandingsTable table(History(lines, 80, 80), 80, 16);
  EXPECT_EQ(table.RowCount(), 992);  // 62 rounds of 16
  EXPECT_EQ(table.Cell(0, 0), " 62");
  table.SortByColumn(10);
  table.SortByColumn(2);
  EXPECT_EQ(table.Cell(991, 0), "  1");
  // A history shorter than rounds x teams shows only what it holds.
  CStandingsTable shortHistory(History(lines, 2, 2), 80, 16);
  EXPECT_EQ(shortHistory.RowCount(), 32);
}

}  // namespace
