// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TablePages.h"

#include <algorithm>
#include <cmath>

// Fits a table to the page width first, since the scaled row height then decides how many rows a
// page holds; EndRow cuts the last page at rowCount.
int TablePages::EndRow(int page) const { return std::clamp(FirstRow(page + 1), 0, rowCount); }

TablePages LayoutTablePages(double tableWidth, double rowHeight, int rowCount, double areaWidth,
                            double areaHeight) {
  TablePages pages;
  pages.rowCount = std::max(rowCount, 0);
  if (tableWidth > areaWidth && tableWidth > 0 && areaWidth > 0)
    pages.scale = areaWidth / tableWidth;
  const double scaledRow = rowHeight * pages.scale;
  if (scaledRow > 0) {
    // The header line takes one row's height of every page.
    const double rows = std::floor(areaHeight / scaledRow) - 1;
    pages.rowsPerPage = static_cast<int>(std::clamp(rows, 1.0, 1e6));
  }
  // Rounds up: 45 rows at 20 a page give (45 + 19) / 20 = 3 pages.
  pages.pageCount = std::max(1, (pages.rowCount + pages.rowsPerPage - 1) / pages.rowsPerPage);
  return pages;
}
