// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/StandingRows.h"

#include <algorithm>
#include <cstdint>

#include "views/CellText.h"
#include "views/RowSort.h"

namespace {

const std::vector<ListColumn>& StandingColumns() {
  static const std::vector<ListColumn> columns = {
      {"節", 3},      {"順位", 5},  {"チーム名", 8}, {"試合数", 6},  {"勝数", 5},     {"引分数", 6},
      {"負数", 5},    {"勝点", 5},  {"総得点", 6},   {"総失点", 6},  {"得失点差", 8}, {"H勝数", 6},
      {"H引分数", 8}, {"H負数", 6}, {"A勝数", 6},    {"A引分数", 8}, {"A負数", 6}};
  return columns;
}

std::string Number(long long value) { return PaddedNumber(value, 3); }

// Two int32 counters differ by up to 2^32: the difference needs 64 bits.
long long GoalDifference(const StandingRow& row) {
  return int64_t{row.goalsFor} - row.goalsAgainst;
}

}  // namespace

CStandingsTable::CStandingsTable(std::vector<StandingRow> history, int roundCount, int teamCount)
    : CListTable(StandingColumns()),
      m_history(std::move(history)),
      m_roundCount(std::max(roundCount, 0)),
      m_teamCount(std::max(teamCount, 0)) {
  if (m_teamCount == 0) m_roundCount = 0;
  // Whole rounds only, within the capacity and within the history handed over.
  if (m_teamCount > 0) {
    const int available = static_cast<int>(m_history.size()) / m_teamCount;
    m_roundCount = std::min({m_roundCount, kMaxRows / m_teamCount, available});
  }
  m_order = IdentityOrder(m_roundCount * m_teamCount);
  SetBlockLabelColumn(0);  // 節
  ResetRows(FinishedPrefix());
  FillRows();
}

int CStandingsTable::FinishedPrefix() const {
  int count = 0;
  while (count < static_cast<int>(m_order.size()) && m_history[m_order[count]].roundDone != 0)
    ++count;
  return count;
}

void CStandingsTable::FillRow(int target, const StandingRow& row, bool showRound) {
  SetCell(target, 0, showRound ? Number(row.roundNo) : " ");
  SetCell(target, 1, Number(row.rank));
  SetCell(target, 2, row.name);
  SetCell(target, 3, Number(row.played));
  SetCell(target, 4, Number(row.homeWins + row.awayWins));
  SetCell(target, 5, Number(row.homeDraws + row.awayDraws));
  SetCell(target, 6, Number(row.homeLosses + row.awayLosses));
  SetCell(target, 7, Number(row.points));
  SetCell(target, 8, Number(row.goalsFor));
  SetCell(target, 9, Number(row.goalsAgainst));
  SetCell(target, 10, Number(GoalDifference(row)));
  SetCell(target, 11, Number(row.homeWins));
  SetCell(target, 12, Number(row.homeDraws));
  SetCell(target, 13, Number(row.homeLosses));
  SetCell(target, 14, Number(row.awayWins));
  SetCell(target, 15, Number(row.awayDraws));
  SetCell(target, 16, Number(row.awayLosses));
}

void CStandingsTable::FillRows() {
  // Blocks of an unfinished round are skipped; in file order the written blocks close
  // up from the top, latest round first. Targets past the rows shown are dropped.
  int written = 0;
  m_shownHistory.assign(RowCount(), -1);
  for (int block = m_roundCount - 1; block >= 0; --block) {
    const int first = block * m_teamCount;
    if (m_history[m_order[first]].roundDone == 0) continue;
    for (int j = 0; j < m_teamCount; ++j) {
      const int target = m_sorted ? first + j : written * m_teamCount + j;
      FillRow(target, m_history[m_order[first + j]], j == 0 || m_sorted);
      if (target < RowCount()) m_shownHistory[target] = m_order[first + j];
    }
    ++written;
  }
}

void CStandingsTable::SortByColumn(int column) {
  if (column != 2 && column != 8 && column != 9 && column != 10) {
    m_sorted = false;
    m_order = IdentityOrder(m_roundCount * m_teamCount);
    FillRows();
    return;
  }
  const int count = FinishedPrefix();
  std::vector<std::string> keys(count);
  for (int i = 0; i < count; ++i) {
    const StandingRow& row = m_history[m_order[i]];
    switch (column) {
      case 2:
        keys[i] = MakeSortKey(row.name, ZeroPadded(row.roundNo, 3));
        break;
      case 8:
        keys[i] = ZeroPadded(row.goalsFor, 3) + ZeroPadded(100 - row.rank, 3);
        break;
      case 9:
        keys[i] = ZeroPadded(row.goalsAgainst, 3);
        break;
      default:
        keys[i] = ZeroPadded(GoalDifference(row) + 100, 3) + ZeroPadded(100 - row.rank, 3);
        break;
    }
  }
  SortRowOrder(keys, m_order, column == 9 ? SortDirection::kAscending : SortDirection::kDescending);
  m_sorted = true;
  FillRows();
}

int CStandingsTable::RowIdentity(int wholeRow) const {
  return wholeRow >= 0 && wholeRow < static_cast<int>(m_shownHistory.size())
             ? m_shownHistory[wholeRow]
             : -1;
}

CellLinks CStandingsTable::LinksAt(int row, int) const {
  const std::string& name = Cell(row, 2);
  return name.empty() ? CellLinks{} : CellLinks{name, {}};
}
