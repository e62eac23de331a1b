// SPDX-License-Identifier: GPL-3.0-or-later
// A list table's contents as they leave the program: the tab-separated text of a copy
// and the CSV of an export, the rows in display order under a line of column titles,
// every cell's whole text without the padding spaces of its column.
#pragma once

#include <string>
#include <vector>

class CListTable;

enum class CsvEncoding { kUtf8WithBom, kShiftJis };

// The rows to give away: the valid rows among `selected`, ascending and once each;
// every row of the table when none is selected.
std::vector<int> RowsToGive(const std::vector<int>& selected, int rowCount);

// UTF-8, one line per row ended by "\n"; tabs and line ends inside a cell become spaces.
std::string TableCopyText(const CListTable& table, const std::vector<int>& rows);

// The column titles as the program writes them (UTF-8).
std::vector<std::string> ColumnTitles(const CListTable& table);

// RFC 4180 records ended by CR LF. kUtf8WithBom: a byte order mark, the titles as they
// are and the cells converted to UTF-8. kShiftJis: `titles` must already be Shift-JIS,
// and the cells keep the data's own bytes.
std::string TableCsv(const CListTable& table, const std::vector<int>& rows, CsvEncoding encoding,
                     const std::vector<std::string>& titles);
