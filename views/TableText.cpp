// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TableText.h"

#include <algorithm>
#include <string_view>

#include "text/Csv.h"
#include "text/Utf8.h"
#include "views/ListTable.h"

namespace {

// Each character becomes its own space, so "\r\n" turns into two. A tab or line end left in a cell
// would split it into extra columns or rows when pasted.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return text;
}

// Without `toUtf8` the bytes pass through unconverted.
std::vector<std::string> RowCells(const CListTable& table, int row, bool toUtf8) {
  std::vector<std::string> cells;
  cells.reserve(table.ColumnCount());
  for (int column = 0; column < table.ColumnCount(); ++column) {
    const std::string_view cell = UnpaddedCell(table.Cell(row, column));
    cells.push_back(toUtf8 ? Cp932ToUtf8(cell) : std::string(cell));
  }
  return cells;
}

void AppendTabbedLine(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += '\t';
    out += OneLine(cells[i]);
  }
  out += '\n';
}

}  // namespace

std::vector<int> RowsToGive(const std::vector<int>& selected, int rowCount) {
  std::vector<int> rows;
  for (int row : selected) {
    // With 4 rows, a selection of {5, 2, 2, -1} gives {2}. A selection with no valid row at all
    // counts as empty and gives every row.
    if (row >= 0 && row < rowCount) rows.push_back(row);
  }
  // unique drops only neighbouring duplicates, so the sort must come first.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows.empty() ? IdentityOrder(rowCount) : rows;
}

std::vector<std::string> ColumnTitles(const CListTable& table) {
  std::vector<std::string> titles;
  for (const ListColumn& column : table.Columns()) titles.emplace_back(column.title);
  return titles;
}

std::string TableCopyText(const CListTable& table, const std::vector<int>& rows) {
  std::string text;
  AppendTabbedLine(text, ColumnTitles(table));
  for (int row : rows) AppendTabbedLine(text, RowCells(table, row, true));
  return text;
}

std::string TableCsv(const CListTable& table, const std::vector<int>& rows, CsvEncoding encoding,
                     const std::vector<std::string>& titles) {
  const bool utf8 = encoding == CsvEncoding::kUtf8WithBom;
  std::string csv = utf8 ? "\xEF\xBB\xBF" : "";
  // Titles are written as given, so they must already be in the file's encoding; ComposeTableCsv
  // prepares them that way.
  AppendCsvRecord(csv, titles);
  for (int row : rows) AppendCsvRecord(csv, RowCells(table, row, utf8));
  return csv;
}
