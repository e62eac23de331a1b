// SPDX-License-Identifier: GPL-3.0-or-later
// Pages of a printed table: how far the table is scaled down to fit the page width,
// and which rows each page holds under its repeated header line.
#pragma once

struct TablePages {
  double scale = 1;     // of the table's widths and heights; at most 1
  int rowsPerPage = 1;  // body rows under the header line of each page
  int pageCount = 1;    // an empty table still prints its header line on one page
  int rowCount = 0;

  int FirstRow(int page) const { return page * rowsPerPage; }
  // One past the last row of `page` (0-based).
  int EndRow(int page) const;
};

// A table `tableWidth` wide of `rowCount` rows `rowHeight` high, with a header line of
// the same height, on pages whose table area is `areaWidth` by `areaHeight` (all in
// the same units). At least one row goes on every page, however small the page.
TablePages LayoutTablePages(double tableWidth, double rowHeight, int rowCount, double areaWidth,
                            double areaHeight);
