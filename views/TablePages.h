// SPDX-License-Identifier: GPL-3.0-or-later
// Pages of a printed table: how far the table is scaled down to fit the page width,
// which rows each page holds under its repeated header line, and the footer texts.
#pragma once

#include <string>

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

// "n / m" of the 0-based `page` of `count` pages.
std::string PageNumberText(int page, int count);
// "2001年12月31日": the date of printing in the footer (UTF-8).
std::string PrintDateText(int year, int month, int day);
