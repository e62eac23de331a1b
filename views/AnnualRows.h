// SPDX-License-Identifier: GPL-3.0-or-later
// The J1 year table (年間順位表): both stages added up, best first, with the marks
// decided by the as-of date; sorted by name or goals as the standings are. The うちV勝
// column is there only for a season whose J1 had extra time; the 90-minute and
// shoot-out columns only in the eras of shoot-outs, without draws or points where the
// era had none.
#pragma once

#include <vector>

#include "season/AnnualTable.h"
#include "season/ResultKinds.h"
#include "views/ListTable.h"

class CAnnualTable final : public CListTable {
 public:
  // `kinds`: the result kinds of the year's stages (by default 2001's).
  CAnnualTable(std::vector<AnnualRow> rows, bool extraTime, const ResultKinds& kinds = {});

  void SortByColumn(int column) override;
  CellLinks LinksAt(int row, int column) const override;

 private:
  void FillRows();

  std::vector<AnnualRow> m_rows;
  std::vector<int> m_shown;  // the table's columns, by their place in the full set
  std::vector<int> m_order;
};
