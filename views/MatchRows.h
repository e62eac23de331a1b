// SPDX-License-Identifier: GPL-3.0-or-later
// The match table of one competition: one row per match slot, in file order or
// sorted by home team, away team or stadium.
#pragma once

#include <vector>

#include "season/SeasonRecords.h"
#include "views/ListTable.h"

class CMatchTable final : public CListTable {
 public:
  static constexpr int kMaxRows = 1000;

  // `matchSlots` in file order, `perRound` matches per round, of competition `comp`;
  // `countedRounds` tells at c - 1 whether round c has a counted match. A slot that does
  // not count comes as not played. `shootOuts`: the competition's matches could end on
  // penalties, whose score the column between the goals shows ("(PK4-2)").
  CMatchTable(std::vector<MatchRecord> matchSlots, int perRound, int comp = kJ1First,
              std::vector<bool> countedRounds = {}, bool shootOuts = false);

  void SortByColumn(int column) override;
  // A played or fixed match row leads to its match; the team columns to the club.
  CellLinks LinksAt(int row, int column) const override;
  bool IsSorted() const { return m_sorted; }
  // Rows to scroll down after the last fill: 0, or enough to bring the round before
  // the first round without a counted match to the top.
  int ScrollRows() const { return m_scrollRows; }
  // The slot shown at each row position.
  const std::vector<int>& Order() const { return m_order; }

 private:
  bool RoundCounts(int roundNo) const;
  void FillRows();
  void FillRow(int position, const MatchRecord& match);

  std::vector<MatchRecord> m_slots;
  int m_perRound;
  int m_comp;
  std::vector<bool> m_countedRounds;
  std::vector<int> m_order;
  bool m_sorted = false;
  int m_scrollRows = 0;
};
