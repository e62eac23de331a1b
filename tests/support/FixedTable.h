// SPDX-License-Identifier: GPL-3.0-or-later
// A list table with cells set by the test, for the code that reads tables.
#pragma once

#include <string>
#include <vector>

#include "views/ListTable.h"

class FixedTable : public CListTable {
 public:
  // `rows` of cells, Shift-JIS; every row as wide as `columns`.
  // `blockLabelColumn` names blocks of rows in their first row (-1: none).
  FixedTable(std::vector<ListColumn> columns, const std::vector<std::vector<std::string>>& rows,
             int blockLabelColumn = -1)
      : CListTable(std::move(columns)) {
    SetBlockLabelColumn(blockLabelColumn);
    ResetRows(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
      for (std::size_t column = 0; column < rows[row].size(); ++column)
        SetCell(static_cast<int>(row), static_cast<int>(column), rows[row][column]);
  }
  void SortByColumn(int) override {}
};
