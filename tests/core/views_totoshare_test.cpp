// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/RecordingPlatform.h"
#include "views/TotoShareRows.h"

namespace {

// Checks the toto dividend table, which takes rounds oldest first and lists them latest first as
// padded figures. Its last column is the result sum divided by the 13 matches, so 17 prints as
// 1.308 and 13 as 1.000. The table has no sorting: a header click beeps and leaves the rows alone.
TEST(TotoShareTableTest, CellsAreRightAlignedFiguresLatestRoundFirst) {
  TotoRound first;
  first.totoRound = 1;
  first.totalUnits = 1234567;
  first.carryOver = 0;
  first.prize1Count = 1234;
  first.resultSum = 13;
  TotoRound second = first;
  second.totoRound = 2;
  second.carryOver = 123456789;
  second.resultSum = 17;
  const CTotoShareTable table({first, second});
  ASSERT_EQ(table.RowCount(), 2);
  const std::vector<std::string> top = {"  2",      "   1,234,567", "           0", " 123,456,789",
                                        "   1,234", "           0", "       0",     "           0",
                                        "       0", "           0", " 1.308"};
  for (int column = 0; column < 11; ++column) EXPECT_EQ(table.Cell(0, column), top[column]);
  EXPECT_EQ(table.Cell(1, 0), "  1");
  EXPECT_EQ(table.Cell(1, 3), "           0");
  EXPECT_EQ(table.Cell(1, 10), " 1.000");
}

TEST(TotoShareTableTest, HeaderClickOnlyBeeps) {
  RecordingPlatform platform;
  TotoRound round;
  round.totoRound = 7;
  CTotoShareTable table({round, round});
  for (int column = 0; column < 11; ++column) table.SortByColumn(column);
  // One beep for each of the 11 columns, counted by the recording platform, which must exist
  // before the clicks.
  EXPECT_EQ(platform.beeps, 11);
  EXPECT_EQ(table.Cell(0, 0), "  7");
}

TEST(TotoShareTableTest, AtMostAThousandRows) {
  std::vector<TotoRound> rounds(1200);
  for (int i = 0; i < 1200; ++i) rounds[i].totoRound = i + 1;
  const CTotoShareTable table(rounds);
  EXPECT_EQ(table.RowCount(), 1000);
  // The first 1000 rounds are kept, so round 1000 is on top and rounds 1001 to 1200 do not appear.
  EXPECT_EQ(table.Cell(0, 0), "1000");
  EXPECT_EQ(table.Cell(999, 0), "  1");
  EXPECT_EQ(CTotoShareTable({}).RowCount(), 0);
}

}  // namespace
