// SPDX-License-Identifier: GPL-3.0-or-later
// The standings of one competition after every finished round, latest round first,
// or all those rows sorted by name, goals for, goals against or goal difference; with
// the columns of the era (90-minute, V-goal and shoot-out wins, no draws or points
// where the era had none).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "season/ResultKinds.h"
#include "season/SeasonRecords.h"
#include "views/ListTable.h"

class CStandingsTable final : public CListTable {
 public:
  static constexpr int kMaxRows = 1000;

  // `history`: row (c - 1) * teamCount + position is the table after round c. The
  // columns are those of the era's result kinds (by default 2001's).
  // With `marks` (club name to its zones' text, Shift-JIS), a last column 区分 shows
  // them on the latest round's rows.
  CStandingsTable(std::vector<StandingRow> history, int roundCount, int teamCount,
                  const ResultKinds& kinds = {},
                  std::optional<std::map<std::string, std::string>> marks = {});

  void SortByColumn(int column) override;
  bool IsSorted() const { return m_sorted; }
  // "まだ試合がありません" before the first finished round.
  std::string EmptyNote() const override;
  // Every row leads to its club's season.
  CellLinks LinksAt(int row, int column) const override;

 protected:
  // The history row shown: the same club after the same round whatever the day.
  int RowIdentity(int wholeRow) const override;

 private:
  // Positions from 0 up to the first whose row belongs to an unfinished round.
  int FinishedPrefix() const;
  void FillRows();
  void FillRow(int target, const StandingRow& row, bool showRound);

  std::vector<int> m_shown;  // the columns shown, by their place in the full set
  std::vector<StandingRow> m_history;
  int m_roundCount;
  int m_teamCount;
  std::vector<int> m_order;
  std::vector<int> m_shownHistory;  // per row, the history row it shows
  std::optional<std::map<std::string, std::string>> m_marks;
  bool m_sorted = false;
};
