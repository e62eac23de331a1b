// SPDX-License-Identifier: GPL-3.0-or-later
// Tab-separated output: one header line, then rows whose texts are the data's
// Shift-JIS bytes printed as UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class TsvRow {
 public:
  TsvRow& Number(int64_t value);
  TsvRow& Text(std::string_view cp932);  // tabs and line ends become spaces
  void WriteTo(std::ostream& out) const;

 private:
  std::vector<std::string> m_cells;
};

void WriteTsvHeader(std::ostream& out, const std::vector<std::string_view>& names);

class CListTable;
// The column titles of a list view's table, then its cells row by row.
void WriteTableTsv(std::ostream& out, const CListTable& table);

// "j1-1st", "j1-2nd", "j2" -> 0, 1, 2.
std::optional<int> ParseCompetition(std::string_view name);
