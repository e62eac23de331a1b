// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/StandingRows.h"

#include <algorithm>
#include <cstdint>

#include "views/CellText.h"
#include "views/RowSort.h"

namespace {

// Lays out the standings history as list rows, latest finished round at the top, and sorts it on
// request. The stored history is never rearranged: m_order is a permutation of its indices, and
// sorting changes only that. FillRows writes the cells from m_order and records in m_shownHistory
// which history row each list row shows. Columns exist in two numberings, the full enum and the
// position among those shown, and m_shown leads from the second to the first.
enum Column {
  kRound,
  kRank,
  kName,
  kPlayed,
  kWins,
  kRegularWins,
  kVgoalWins,
  kPkWins,
  kDraws,
  kPkLosses,
  kLosses,
  kPoints,
  kFor,
  kAgainst,
  kDifference,
  kHomeWins,
  kHomeDraws,
  kHomeLosses,
  kAwayWins,
  kAwayDraws,
  kAwayLosses,
  kColumnCount
};

// Indexed by Column, so a new entry must go in at the same place in both.
const ListColumn kColumns[kColumnCount] = {
    {"節", 3},     {"順位", 5},    {"チーム名", 8}, {"試合数", 6}, {"勝数", 5},    {"90分勝", 6},
    {"V勝", 4},    {"PK勝", 5},    {"引分数", 6},   {"PK負", 5},   {"負数", 5},    {"勝点", 5},
    {"総得点", 6}, {"総失点", 6},  {"得失点差", 8}, {"H勝数", 6},  {"H引分数", 8}, {"H負数", 6},
    {"A勝数", 6},  {"A引分数", 8}, {"A負数", 6}};

// The columns the era has: the result kinds only where wins and losses are split by
// them, no draws where there could be none, no points where none were given.
std::vector<int> ShownColumns(const ResultKinds& kinds) {
  // Round, rank and name pass every test below, so they keep positions 0 to 2. LinksAt and the
  // block label column rely on this.
  std::vector<int> shown;
  for (int c = 0; c < kColumnCount; ++c) {
    const bool split = kinds.SplitByKind();
    if ((c == kRegularWins || c == kPkWins || c == kPkLosses) && !split) continue;
    if (c == kVgoalWins && !(split && kinds.vgoals)) continue;
    if ((c == kDraws || c == kHomeDraws || c == kAwayDraws) && !kinds.draws) continue;
    if (c == kPoints && !kinds.points) continue;
    shown.push_back(c);
  }
  return shown;
}

std::vector<ListColumn> ColumnsOf(const std::vector<int>& shown, bool marks) {
  std::vector<ListColumn> columns;
  for (int c : shown) columns.push_back(kColumns[c]);
  // The mark column has no Column value. It sits just past the shown ones, at index
  // m_shown.size(), where FillRows writes it.
  if (marks) columns.push_back({"区分", 12});
  return columns;
}

std::string Number(long long value) { return PaddedNumber(value, 3); }

std::string CellOf(const StandingRow& row, int column, bool showRound) {
  switch (column) {
    case kRound:
      return showRound ? Number(row.roundNo) : " ";
    case kRank:
      return Number(row.rank);
    case kName:
      return row.name;
    case kPlayed:
      return Number(row.played);
    case kWins:
      return Number(row.Wins());
    case kRegularWins:
      return Number(row.RegularWins());
    case kVgoalWins:
      return Number(row.vgoalWins);
    case kPkWins:
      return Number(row.pkWins);
    case kDraws:
      return Number(row.Draws());
    case kPkLosses:
      return Number(row.pkLosses);
    case kLosses:
      return Number(row.Losses());
    case kPoints:
      return Number(row.points);
    case kFor:
      return Number(row.goalsFor);
    case kAgainst:
      return Number(row.goalsAgainst);
    case kDifference:
      return Number(row.GoalDifference());
    case kHomeWins:
      return Number(row.homeWins);
    case kHomeDraws:
      return Number(row.homeDraws);
    case kHomeLosses:
      return Number(row.homeLosses);
    case kAwayWins:
      return Number(row.awayWins);
    case kAwayDraws:
      return Number(row.awayDraws);
    default:
      return Number(row.awayLosses);
  }
}

}  // namespace

CStandingsTable::CStandingsTable(std::vector<StandingRow> history, int roundCount, int teamCount,
                                 const ResultKinds& kinds,
                                 std::optional<std::map<std::string, std::string>> marks)
    : CListTable(ColumnsOf(ShownColumns(kinds), marks.has_value())),
      m_shown(ShownColumns(kinds)),
      m_history(std::move(history)),
      m_roundCount(std::max(roundCount, 0)),
      m_teamCount(std::max(teamCount, 0)),
      m_marks(std::move(marks)) {
  if (m_teamCount == 0) m_roundCount = 0;
  // Whole rounds only, within the capacity and within the history handed over.
  if (m_teamCount > 0) {
    // The integer division drops an incomplete last round: 100 rows with 18 clubs count as 5
    // rounds.
    const int available = static_cast<int>(m_history.size()) / m_teamCount;
    m_roundCount = std::min({m_roundCount, kMaxRows / m_teamCount, available});
  }
  m_order = IdentityOrder(m_roundCount * m_teamCount);
  SetBlockLabelColumn(0);  // 節
  // FillRows works within RowCount(), so the rows must be set up first.
  ResetRows(FinishedPrefix());
  FillRows();
}

// Counts rows from the top of the current order up to the first one of an unfinished round.
int CStandingsTable::FinishedPrefix() const {
  int count = 0;
  while (count < static_cast<int>(m_order.size()) && m_history[m_order[count]].roundDone != 0)
    ++count;
  return count;
}

void CStandingsTable::FillRow(int target, const StandingRow& row, bool showRound) {
  for (std::size_t k = 0; k < m_shown.size(); ++k)
    SetCell(target, static_cast<int>(k), CellOf(row, m_shown[k], showRound));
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
      // In file order the latest finished round gets the rows from 0, the one before it the next
      // block. Once sorted, the position in m_order is already the list row.
      const int target = m_sorted ? first + j : written * m_teamCount + j;
      const StandingRow& row = m_history[m_order[first + j]];
      // In file order the round number stands only on a block's first row. Sorted neighbours may
      // come from different rounds, so there each row shows its own.
      FillRow(target, row, j == 0 || m_sorted);
      // The marks hold as of the latest finished round only.
      if (m_marks && target < RowCount()) {
        const auto mark = m_marks->find(row.name);
        const bool latest = written == 0 && mark != m_marks->end();
        SetCell(target, static_cast<int>(m_shown.size()), latest ? mark->second : " ");
      }
      if (target < RowCount()) m_shownHistory[target] = m_order[first + j];
    }
    ++written;
  }
}

void CStandingsTable::SortByColumn(int shownColumn) {
  // The argument is a position among the shown columns. One outside them, such as the mark column,
  // becomes -1 and brings back file order.
  const int column = shownColumn >= 0 && shownColumn < static_cast<int>(m_shown.size())
                         ? m_shown[shownColumn]
                         : -1;
  if (column != kName && column != kFor && column != kAgainst && column != kDifference) {
    m_sorted = false;
    m_order = IdentityOrder(m_roundCount * m_teamCount);
    FillRows();
    return;
  }
  // Only finished rows get keys, and SortRowOrder leaves the entries after them where they are.
  const int count = FinishedPrefix();
  std::vector<std::string> keys(count);
  for (int i = 0; i < count; ++i) {
    const StandingRow& row = m_history[m_order[i]];
    switch (column) {
      case kName:
        // The sort is descending, so within one club the latest round comes first.
        keys[i] = MakeSortKey(row.name, ZeroPadded(row.roundNo, 3));
        break;
      case kFor:
        // 100 - rank puts the better place first among equal goals when descending: 25 goals at
        // rank 1 give "025099", at rank 3 "025097".
        keys[i] = ZeroPadded(row.goalsFor, 3) + ZeroPadded(100 - row.rank, 3);
        break;
      case kAgainst:
        // With no rank in the key, the stable ascending sort leaves equal totals in the order they
        // had before.
        keys[i] = ZeroPadded(row.goalsAgainst, 3);
        break;
      default:
        // The added 100 keeps differences down to -100 from going negative, as the keys compare as
        // text: -5 at rank 3 gives "095097".
        keys[i] = ZeroPadded(row.GoalDifference() + 100, 3) + ZeroPadded(100 - row.rank, 3);
        break;
    }
  }
  SortRowOrder(keys, m_order,
               column == kAgainst ? SortDirection::kAscending : SortDirection::kDescending);
  m_sorted = true;
  FillRows();
}

// Gives the history index behind a list row, which stays the same for a given round and club
// however the list is sorted, or -1 when there is none.
int CStandingsTable::RowIdentity(int wholeRow) const {
  return wholeRow >= 0 && wholeRow < static_cast<int>(m_shownHistory.size())
             ? m_shownHistory[wholeRow]
             : -1;
}

std::string CStandingsTable::EmptyNote() const { return "まだ試合がありません"; }

CellLinks CStandingsTable::LinksAt(int row, int) const {
  const std::string& name = Cell(row, kName);
  return name.empty() ? CellLinks{} : CellLinks{name, {}};
}
