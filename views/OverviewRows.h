// SPDX-License-Identifier: GPL-3.0-or-later
// The season overview (シーズンの記録): a line per fact, each leading to the table or
// the cup view it comes from.
#pragma once

#include <vector>

#include "season/SeasonKey.h"
#include "season/SeasonOverview.h"
#include "views/ListTable.h"

class COverviewTable final : public CListTable {
 public:
  COverviewTable(std::vector<OverviewLine> lines, SeasonKey season);

  // The lines keep the overview's order.
  void SortByColumn(int) override {}
  // Every cell of a line opens the view it comes from.
  CellLinks LinksAt(int row, int column) const override;

 private:
  std::vector<OverviewLine> m_lines;
  SeasonKey m_season;
};
