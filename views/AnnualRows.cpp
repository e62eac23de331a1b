// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AnnualRows.h"

#include "views/CellText.h"
#include "views/RecordText.h"
#include "views/RowSort.h"

namespace {

// Builds the cells of the year table and keeps its display order. The enum's values index
// kColumns, so both must list the columns in the same order. ShownColumns picks those the season
// needs, and m_shown leads from a visible column back to its place in the full set. Sorting leaves
// m_rows alone: it rebuilds m_order, and FillRows rewrites the cells through it.
enum Column {
  kRank,
  kName,
  kPlayed,
  kWins,
  kRegularWins,
  kVWins,
  kPkWins,
  kDraws,
  kPkLosses,
  kLosses,
  kPoints,
  kFor,
  kAgainst,
  kDifference,
  kFirstRank,
  kSecondRank,
  kMarks
};

const ListColumn kColumns[] = {
    {"順位", 5},   {"チーム名", 8}, {"試合数", 6},  {"勝数", 5},    {"90分勝", 6}, {"うちV勝", 7},
    {"PK勝", 5},   {"引分数", 6},   {"PK負", 5},    {"負数", 5},    {"勝点", 5},   {"総得点", 6},
    {"総失点", 6}, {"得失点差", 8}, {"1st順位", 7}, {"2nd順位", 7}, {"記録", 22}};

// The columns shown, as Column values: うちV勝 only in a season with extra time; the
// 90-minute and shoot-out columns where the era split results by them; no draws or
// points where it had none.
std::vector<int> ShownColumns(bool extraTime, const ResultKinds& kinds) {
  std::vector<int> shown;
  for (int c = kRank; c <= kMarks; ++c) {
    if (c == kVWins && !extraTime) continue;
    if ((c == kRegularWins || c == kPkWins || c == kPkLosses) && !kinds.SplitByKind()) continue;
    if ((c == kDraws && !kinds.draws) || (c == kPoints && !kinds.points)) continue;
    shown.push_back(c);
  }
  return shown;
}

std::vector<ListColumn> ColumnsOf(const std::vector<int>& shown) {
  std::vector<ListColumn> columns;
  for (int c : shown) columns.push_back(kColumns[c]);
  return columns;
}

std::string Number(long long value) { return PaddedNumber(value, 3); }

std::string CellOf(const AnnualRow& a, Column column) {
  const StandingRow& t = a.total;
  switch (column) {
    case kRank:
      return Number(t.rank);
    case kName:
      return t.name;
    case kPlayed:
      return Number(t.played);
    case kWins:
      return Number(t.Wins());
    case kRegularWins:
      return Number(t.RegularWins());
    case kVWins:
      return Number(a.vWins);
    case kPkWins:
      return Number(t.pkWins);
    case kPkLosses:
      return Number(t.pkLosses);
    case kDraws:
      return Number(t.Draws());
    case kLosses:
      return Number(t.Losses());
    case kPoints:
      return Number(t.points);
    case kFor:
      return Number(t.goalsFor);
    case kAgainst:
      return Number(t.goalsAgainst);
    case kDifference:
      return Number(t.GoalDifference());
    case kFirstRank:
      // A rank of 0 means there is none for that stage and shows as a blank.
      return a.firstRank ? Number(a.firstRank) : " ";
    case kSecondRank:
      return a.secondRank ? Number(a.secondRank) : " ";
    case kMarks:
      break;
  }
  return AnnualMarkText(a.marks);
}

}  // namespace

// The base class is constructed before m_shown, so the columns are worked out once for it and once
// for the member. Both calls need the same arguments, or cells would land under the wrong
// headings.
CAnnualTable::CAnnualTable(std::vector<AnnualRow> rows, bool extraTime, const ResultKinds& kinds)
    : CListTable(ColumnsOf(ShownColumns(extraTime, kinds))),
      m_rows(std::move(rows)),
      m_shown(ShownColumns(extraTime, kinds)) {
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  ResetRows(static_cast<int>(m_rows.size()));
  FillRows();
}

void CAnnualTable::FillRows() {
  for (int i = 0; i < RowCount(); ++i) {
    for (std::size_t c = 0; c < m_shown.size(); ++c) {
      SetCell(i, static_cast<int>(c), CellOf(m_rows[m_order[i]], static_cast<Column>(m_shown[c])));
    }
  }
}

// Name, goals scored, conceded and difference sort as in the standings; any other
// column brings back the table's order.
void CAnnualTable::SortByColumn(int shownColumn) {
  // Starting from the identity order makes keys[i] the key of m_rows[i], whatever the table was
  // sorted by before.
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  const bool known = shownColumn >= 0 && shownColumn < static_cast<int>(m_shown.size());
  // A column outside the table counts as kRank, which leaves the original order.
  const int column = known ? m_shown[shownColumn] : kRank;
  if (column == kName || column == kFor || column == kAgainst || column == kDifference) {
    std::vector<std::string> keys(m_order.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const StandingRow& row = m_rows[i].total;
      const long long difference = row.GoalDifference();
      // Keys are compared as text, hence the zero padding. 68 goals at rank 3 give "0068097" and
      // at rank 5 "0068095", so in descending order the better rank leads among equals. Adding
      // 1000 keeps negative differences in order: -12 becomes "0988", below "1000" for level.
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
  // The row on screen has to go through m_order, as the cells did, or a sorted table would link to
  // another club.
  return {m_rows[m_order[row]].total.name, {}};
}
