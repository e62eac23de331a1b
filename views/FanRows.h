// SPDX-License-Identifier: GPL-3.0-or-later
// The fans' tables as list rows: the home, away or whole table, the form over the last
// few matches and the race for the places. One row per club in table order; a click on
// a figure's header sorts by it (best first), on 順位 restores the table's order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "season/TableScope.h"
#include "views/ListTable.h"

class CSeasonData;

class CFanTable final : public CListTable {
 public:
  struct Row {
    std::vector<std::string> cells;  // Shift-JIS, one per column
    std::vector<int64_t> figures;    // per column; sorts by the figure, higher first
  };
  // `nameColumn`: the column of the club's name, which sorts by name and links to the
  // club's season.
  CFanTable(std::vector<ListColumn> columns, std::vector<Row> rows, int nameColumn);

  void SortByColumn(int column) override;
  CellLinks LinksAt(int row, int column) const override;

 private:
  void FillRows();

  std::vector<Row> m_rows;
  int m_nameColumn;
  std::vector<int> m_order;
};

std::unique_ptr<CFanTable> MakeSideTable(const CSeasonData* season, int scope, TableSide side);
std::unique_ptr<CFanTable> MakeFormTable(const CSeasonData* season, int scope, int length);
std::unique_ptr<CFanTable> MakeRaceTable(const CSeasonData* season, int scope);
