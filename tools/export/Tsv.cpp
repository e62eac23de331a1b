// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/Tsv.h"

#include "text/ShiftJis.h"
#include "text/Utf8.h"
#include "views/ListTable.h"

// Collects the cells of a row as UTF-8 strings, in call order, until WriteTo prints them joined by
// tabs, and prints a whole list table through the same rows.
TsvRow& TsvRow::Number(int64_t value) {
  m_cells.push_back(std::to_string(value));
  return *this;
}

TsvRow& TsvRow::Text(std::string_view cp932) {
  std::string cell = Cp932ToUtf8(cp932);
  for (char& c : cell) {
    // Done after the conversion: in UTF-8 no byte of a longer character equals a tab or line end.
    // "\r\n" becomes two spaces.
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  m_cells.push_back(std::move(cell));
  return *this;
}

void TsvRow::WriteTo(std::ostream& out) const {
  for (std::size_t i = 0; i < m_cells.size(); ++i) out << (i ? "\t" : "") << m_cells[i];
  out << '\n';
}

void WriteTsvHeader(std::ostream& out, const std::vector<std::string_view>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) out << (i ? "\t" : "") << names[i];
  out << '\n';
}

void WriteTableTsv(std::ostream& out, const CListTable& table) {
  std::vector<std::string_view> titles;
  // Titles are written byte for byte, while the cells below pass through Text() and its
  // conversion.
  for (const ListColumn& column : table.Columns()) titles.push_back(column.title);
  WriteTsvHeader(out, titles);
  for (int row = 0; row < table.RowCount(); ++row) {
    TsvRow line;
    for (int column = 0; column < table.ColumnCount(); ++column) line.Text(table.Cell(row, column));
    line.WriteTo(out);
  }
}

std::optional<int> ParseCompetition(const SeasonDescription& season, std::string_view name) {
  const int comp = season.FindCommandCode(name);
  // 0 is a valid competition code; only a negative one means the name was not found.
  return comp >= 0 ? std::optional(comp) : std::nullopt;
}
