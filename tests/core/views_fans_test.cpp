// SPDX-License-Identifier: GPL-3.0-or-later
// The fans' list tables and the club chooser's filter on the hand-worked two-stage
// season.
#include <gtest/gtest.h>

#include "support/Cp932Text.h"
#include "support/TwoStageFixture.h"
#include "views/FanRows.h"
#include "views/SeasonTables.h"
#include "views/TableText.h"

namespace {

using namespace fixture;
using testtext::Utf8;

using FanViewsTest = TwoStageSeasonTest;

// Tests the list tables on a small season whose figures are known. The first test sets a club
// filter and follows it through row counts, cells, links, sorting and copying, then clears it. The
// second builds the race, form and home or away tables and checks their cells and sort order. Row
// numbers passed to a table count the rows it currently shows, so they change meaning with the
// filter and the sort.
TEST_F(FanViewsTest, TheClubFilterShowsOnlyThatClubsRowsThroughSortCopyAndLinks) {
  const CSeasonData store = Load();
  auto standings = MakeStandingsTable(&store, kJ1First);
  ASSERT_EQ(standings->RowCount(), 12);  // three rounds of four clubs
  // Iwata is asked for twice but returned once, and Sapporo, which has no rows in this table, is
  // left out.
  EXPECT_EQ(standings->ClubsAmong({kSapporo, kIwata, kKashima, kIwata}),
            (std::vector<std::string>{kIwata, kKashima}));
  standings->SetClubFilter(kIwata);
  ASSERT_EQ(standings->RowCount(), 3);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(standings->Cell(row, 2), kIwata);
  // Row 3 exists in the unfiltered table; under the filter it is past the end and must read as
  // empty.
  EXPECT_TRUE(standings->Cell(3, 2).empty());
  EXPECT_EQ(standings->LinksOf(2, 0).club, kIwata);
  // Goals scored, most first: 磐田's rows alone, sorted.
  standings->SortShown(8);
  ASSERT_EQ(standings->RowCount(), 3);
  EXPECT_EQ(Utf8(standings->Cell(0, 8)), "  4");
  EXPECT_EQ(Utf8(standings->Cell(2, 8)), "  1");
  const std::string copy = TableCopyText(*standings, RowsToGive({}, standings->RowCount()));
  // Four line ends: the header line and the club's three rows.
  EXPECT_EQ(std::count(copy.begin(), copy.end(), '\n'), 4) << copy;
  EXPECT_EQ(copy.find("鹿島"), std::string::npos);
  standings->SetClubFilter({});
  EXPECT_EQ(standings->RowCount(), 12);

  // A match table keeps the club's home and away matches.
  auto matches = MakeMatchTable(&store, kJ1Second);
  matches->SetClubFilter(kUrawa);
  ASSERT_EQ(matches->RowCount(), 3);
  for (int row = 0; row < 3; ++row) {
    int held = 0;
    for (int column = 0; column < matches->ColumnCount(); ++column) {
      held += UnpaddedCell(matches->Cell(row, column)) == kUrawa;
    }
    // Exactly one cell per row names the club, whether it is the home or the away side.
    EXPECT_EQ(held, 1) << row;
  }
}

TEST_F(FanViewsTest, FanTablesShowTheRecordsAndSortByTheirFigures) {
  const CSeasonData store = Load();
  const auto race = MakeRaceTable(&store, kJ1First);
  ASSERT_EQ(race->RowCount(), 4);
  EXPECT_EQ(race->Cell(0, 1), kKashima);
  EXPECT_EQ(Utf8(race->Cell(0, 6)), "優勝 第2節");
  EXPECT_EQ(Utf8(race->Cell(1, 7)), "優勝 第2節");
  EXPECT_EQ(race->LinksAt(1, 0).club, kIwata);
  const auto year = MakeRaceTable(&store, kScopeYear);
  EXPECT_NE(Utf8(year->Cell(3, 6)).find("降格 2nd "), std::string::npos) << Utf8(year->Cell(3, 6));

  const auto form = MakeFormTable(&store, kScopeYear, 5);
  ASSERT_EQ(form->ColumnCount(), 11);
  const auto away = MakeSideTable(&store, kScopeYear, TableSide::kAway);
  away->SortByColumn(8);  // goals conceded, fewest first
  // The cells are padded text, so they are compared as numbers; std::stoi skips the leading
  // spaces.
  EXPECT_LE(std::stoi(away->Cell(0, 8)), std::stoi(away->Cell(1, 8)));
  away->SortByColumn(1);  // names
  // Sorting by name first disturbs the order, so rank 1 in the top row shows that column 0
  // restores it.
  away->SortByColumn(0);  // back to the table
  EXPECT_EQ(away->Cell(0, 0), "  1");
  // Without season data the table is still made, with no rows.
  EXPECT_EQ(MakeSideTable(nullptr, kJ2, TableSide::kHome)->RowCount(), 0);
}

}  // namespace
