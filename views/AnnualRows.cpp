// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AnnualRows.h"

#include "views/CellText.h"
#include "views/RecordText.h"
#include "views/RowSort.h"

namespace {

enum Column {
  kRank,
  kName,
  kPlayed,
  kWins,
  kVWins,
  kDraws,
  kLosses,
  kPoints,
  kFor,
  kAgainst,
  kDifference,
  kFirstRank,
  kSecondRank,
  kMarks
};

const std::vector<ListColumn>& AnnualColumns() {
  static const std::vector<ListColumn> columns = {
      {"順位", 5},     {"チーム名", 8}, {"試合数", 6},  {"勝数", 5},   {"うちV勝", 7},
      {"引分数", 6},   {"負数", 5},     {"勝点", 5},    {"総得点", 6}, {"総失点", 6},
      {"得失点差", 8}, {"1st順位", 7},  {"2nd順位", 7}, {"記録", 22}};
  return columns;
}

std::string Number(long long value) { return PaddedNumber(value, 3); }

}  // namespace

CAnnualTable::CAnnualTable(std::vector<AnnualRow> rows)
    : CListTable(AnnualColumns()), m_rows(std::move(rows)) {
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  ResetRows(static_cast<int>(m_rows.size()));
  FillRows();
}

void CAnnualTable::FillRows() {
  for (int i = 0; i < RowCount(); ++i) {
    const AnnualRow& a = m_rows[m_order[i]];
    const StandingRow& t = a.total;
    SetCell(i, kRank, Number(t.rank));
    SetCell(i, kName, t.name);
    SetCell(i, kPlayed, Number(t.played));
    SetCell(i, kWins, Number(t.homeWins + t.awayWins));
    SetCell(i, kVWins, Number(a.vWins));
    SetCell(i, kDraws, Number(t.homeDraws + t.awayDraws));
    SetCell(i, kLosses, Number(t.homeLosses + t.awayLosses));
    SetCell(i, kPoints, Number(t.points));
    SetCell(i, kFor, Number(t.goalsFor));
    SetCell(i, kAgainst, Number(t.goalsAgainst));
    SetCell(i, kDifference, Number(int64_t{t.goalsFor} - t.goalsAgainst));
    SetCell(i, kFirstRank, a.firstRank ? Number(a.firstRank) : " ");
    SetCell(i, kSecondRank, a.secondRank ? Number(a.secondRank) : " ");
    SetCell(i, kMarks, AnnualMarkText(a.marks));
  }
}

// Name, goals scored, conceded and difference sort as in the standings; any other
// column brings back the table's order.
void CAnnualTable::SortByColumn(int column) {
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  if (column == kName || column == kFor || column == kAgainst || column == kDifference) {
    std::vector<std::string> keys(m_order.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const StandingRow& row = m_rows[i].total;
      const long long difference = int64_t{row.goalsFor} - row.goalsAgainst;
      keys[i] = column == kName  ? MakeSortKey(row.name, "")
                : column == kFor ? ZeroPadded(row.goalsFor, 4) + ZeroPadded(100 - row.rank, 3)
                : column == kAgainst
                    ? ZeroPadded(row.goalsAgainst, 4)
                    : ZeroPadded(difference + 1000, 4) + ZeroPadded(100 - row.rank, 3);
    }
    SortRowOrder(keys, m_order,
                 column == kAgainst ? SortDirection::kAscending : SortDirection::kDescending);
  }
  FillRows();
}

CellLinks CAnnualTable::LinksAt(int row, int) const {
  if (row < 0 || row >= RowCount()) return {};
  return {m_rows[m_order[row]].total.name, {}};
}
