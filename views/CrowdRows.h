// SPDX-License-Identifier: GPL-3.0-or-later
// League home attendance (観客動員): a row per club with its home matches, total,
// average, highest and lowest (with the match), then a row per competition total;
// the club rows sort by a header click.
#pragma once

#include "season/Crowds.h"
#include "views/ListTable.h"

class CCrowdTable final : public CListTable {
 public:
  explicit CCrowdTable(SeasonCrowds crowds);

  void SortByColumn(int column) override;
  CellLinks LinksAt(int row, int column) const override;

 private:
  void FillRows();
  int ClubCount() const { return static_cast<int>(m_crowds.clubs.size()); }

  SeasonCrowds m_crowds;
  std::vector<int> m_order;  // of the club rows
};
