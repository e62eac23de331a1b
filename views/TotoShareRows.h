// SPDX-License-Identifier: GPL-3.0-or-later
// The sales and payouts of every toto round, latest round first; not sortable.
#pragma once

#include <vector>

#include "season/SeasonRecords.h"
#include "views/ListTable.h"

class CTotoShareTable final : public CListTable {
 public:
  static constexpr int kMaxRows = 1000;

  explicit CTotoShareTable(std::vector<TotoRound> rounds);

  // Every header only beeps.
  void SortByColumn(int column) override;
};
