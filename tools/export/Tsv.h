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

#include "season/SeasonDescription.h"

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

// The competition of `season` named `name` ("j1-1st", "j2", "J3"; see CommandCode).
std::optional<int> ParseCompetition(const SeasonDescription& season, std::string_view name);
