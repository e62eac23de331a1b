// SPDX-License-Identifier: GPL-3.0-or-later
// Printed table pages: scaling to the page width, rows per page under the repeated
// header line, and the footer texts.
#include <gtest/gtest.h>

#include "platform/PageTexts.h"
#include "support/FixedTable.h"
#include "views/TablePages.h"

namespace {

TEST(TablePagesTest, NarrowTableKeepsItsSize) {
  const TablePages pages = LayoutTablePages(500, 10, 95, 800, 200);
  EXPECT_DOUBLE_EQ(pages.scale, 1);
  EXPECT_EQ(pages.rowsPerPage, 19);  // 20 lines, one of them the header
  EXPECT_EQ(pages.pageCount, 5);
  EXPECT_EQ(pages.FirstRow(4), 76);
  EXPECT_EQ(pages.EndRow(4), 95);
  EXPECT_EQ(pages.EndRow(0), 19);
}

TEST(TablePagesTest, WideTableScalesDownAndFitsMoreRows) {
  const TablePages pages = LayoutTablePages(1600, 10, 95, 800, 200);
  EXPECT_DOUBLE_EQ(pages.scale, 0.5);
  EXPECT_EQ(pages.rowsPerPage, 39);
  EXPECT_EQ(pages.pageCount, 3);
}

TEST(TablePagesTest, EdgeCases) {
  const TablePages empty = LayoutTablePages(500, 10, 0, 800, 200);
  EXPECT_EQ(empty.pageCount, 1);
  EXPECT_EQ(empty.EndRow(0), 0);
  const TablePages tiny = LayoutTablePages(500, 10, 3, 800, 5);  // not even the header fits
  EXPECT_EQ(tiny.rowsPerPage, 1);
  EXPECT_EQ(tiny.pageCount, 3);
  const TablePages exact = LayoutTablePages(800, 10, 19, 800, 200);
  EXPECT_DOUBLE_EQ(exact.scale, 1);
  EXPECT_EQ(exact.pageCount, 1);
}

// A page that starts inside a block of rows names the block, where the row on screen
// leaves it blank; other columns and tables without blocks print their cells as they are.
TEST(TablePagesTest, APageStartingInsideABlockNamesIt) {
  const std::vector<std::vector<std::string>> rows = {
      {" 3", "a"}, {" ", "b"}, {"", "c"}, {" 2", "d"}, {" ", " "}};
  const FixedTable blocks({{"節", 3}, {"x", 3}}, rows, 0);
  const FixedTable plain({{"節", 3}, {"x", 3}}, rows);
  const struct {
    int row, column;
    const char* inBlocks;
    const char* inPlain;
  } cases[] = {
      {0, 0, " 3", " 3"}, {1, 0, " 3", " "}, {2, 0, " 3", ""}, {3, 0, " 2", " 2"},
      {4, 0, " 2", " "},  {4, 1, " ", " "},  {1, 1, "b", "b"}, {9, 0, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(blocks.CellStartingAPage(c.row, c.column), c.inBlocks) << c.row << "," << c.column;
    EXPECT_EQ(plain.CellStartingAPage(c.row, c.column), c.inPlain) << c.row << "," << c.column;
  }
}

TEST(TablePagesTest, FooterTexts) {
  EXPECT_EQ(PageNumberText(0, 3), "1 / 3");
  EXPECT_EQ(PageNumberText(2, 3), "3 / 3");
  EXPECT_EQ(PrintDateText(2026, 12, 8), "2026年12月8日");
}

}  // namespace
