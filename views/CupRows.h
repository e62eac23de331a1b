// SPDX-License-Identifier: GPL-3.0-or-later
// The matches outside the league (カップ戦・チャンピオンシップ), championship first,
// each with every detail in its own column; a match after the as-of date shows no
// score and no crowd. A tie's second leg shows the aggregate and who went through.
#pragma once

#include <vector>

#include "season/CupFile.h"
#include "season/CupTies.h"
#include "views/ListTable.h"

struct CupRow {
  CupMatch match;
  bool played = false;
};

class CCupTable final : public CListTable {
 public:
  explicit CCupTable(std::vector<CupRow> rows);

  void SortByColumn(int column) override;

 private:
  void FillRows();

  std::vector<CupRow> m_rows;
  std::vector<std::optional<TieOutcome>> m_ties;  // row for row
  std::vector<int> m_order;
};
