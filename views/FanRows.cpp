// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/FanRows.h"

#include <algorithm>

#include "season/FormTable.h"
#include "season/HomeAwayTables.h"
#include "season/PointsRace.h"
#include "season/SeasonData.h"
#include "text/RoundText.h"
#include "views/CellText.h"
#include "views/RecordText.h"
#include "views/RowSort.h"

namespace {

// Turns season standings into three list tables: home/away, recent form and the race for places.
// The Make functions build rows that carry display texts and, column for column, the numbers to
// sort by, so headings, cells and figures must be extended together. CFanTable keeps those rows in
// table order and shows them through m_order, which a header click rebuilds before the cells are
// rewritten. A null season gives a table with headings and no rows.
const std::vector<ListColumn>& TableColumns() {
  static const std::vector<ListColumn> columns = {
      {"順位", 5, CellAlign::kRight},   {"チーム名", 8},
      {"試合数", 6, CellAlign::kRight}, {"勝数", 5, CellAlign::kRight},
      {"引分数", 6, CellAlign::kRight}, {"負数", 5, CellAlign::kRight},
      {"勝点", 5, CellAlign::kRight},   {"総得点", 6, CellAlign::kRight},
      {"総失点", 6, CellAlign::kRight}, {"得失点差", 8, CellAlign::kRight}};
  return columns;
}

std::string Number(long long value) { return PaddedNumber(value, 3); }

// The cells and figures of the table's columns; 総失点 sorts fewest first.
CFanTable::Row TableRow(const StandingRow& r) {
  const int64_t wins = r.Wins(), draws = r.Draws(), losses = r.Losses(),
                difference = r.GoalDifference();
  CFanTable::Row row;
  // Higher figures sort first, so values where less is better are negated: 10 and 20 goals
  // conceded become -10 and -20, and the 10 leads. The name's slot is a 0 that keeps the later
  // columns aligned, as names sort by their text.
  row.figures = {
      -r.rank,   0, r.played, wins, draws, losses, r.points, r.goalsFor, -int64_t{r.goalsAgainst},
      difference};
  row.cells = {Number(r.rank),         r.name,
               Number(r.played),       Number(wins),
               Number(draws),          Number(losses),
               Number(r.points),       Number(r.goalsFor),
               Number(r.goalsAgainst), Number(difference)};
  return row;
}

// "優勝 第13節" of a zone decided after a round; the J1 year's rounds are named by stage.
std::string DecidedText(const CSeasonData& season, int scope, const DecidedZone& decided) {
  int round = decided.round;
  std::string stage;
  // Rounds of the J1 year run on through both stages. With 15 rounds in the first, round 15 stays
  // "1st" round 15, while round 20 becomes "2nd" round 5. Other scopes keep their number and get
  // no stage.
  const int firstRounds = season.GetRoundCount(kJ1First);
  if (scope == kScopeYear) {
    stage = round > firstRounds ? "2nd " : "1st ";
    if (round > firstRounds) round -= firstRounds;
  }
  return Sjis(ZoneKindLabel(decided.zone.kind)) + " " + stage + RoundText(round);
}

}  // namespace

CFanTable::CFanTable(std::vector<ListColumn> columns, std::vector<Row> rows, int nameColumn)
    : CListTable(std::move(columns)), m_rows(std::move(rows)), m_nameColumn(nameColumn) {
  // m_order has to be complete before FillRows, which takes its row count from it.
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  ResetRows(static_cast<int>(m_rows.size()));
  FillRows();
}

void CFanTable::FillRows() {
  for (std::size_t i = 0; i < m_order.size(); ++i) {
    const Row& row = m_rows[m_order[i]];
    // Runs over the row's own cells, so a row must not hold more cells than the table has columns.
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      SetCell(static_cast<int>(i), static_cast<int>(c), row.cells[c]);
    }
  }
}

void CFanTable::SortByColumn(int column) {
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  // Column 0, the rank, is left out on purpose: the identity order set above already is the
  // table's order.
  if (column > 0 && column < ColumnCount()) {
    std::vector<std::string> keys;
    for (const Row& row : m_rows) {
      const std::size_t c = static_cast<std::size_t>(column);
      // A row with too few figures counts as 0 in the missing columns instead of being read out of
      // range.
      keys.push_back(column == m_nameColumn
                         ? MakeSortKey(row.cells[c], {})
                         : WideNumberKey(c < row.figures.size() ? row.figures[c] : 0));
    }
    // Names A to Z; figures highest first, the table's order kept among equals.
    if (column == m_nameColumn) {
      SortRowOrder(keys, m_order, SortDirection::kAscending);
    } else {
      // Both lists are turned round together so that keys[i] still belongs to m_order[i]: rows 0,
      // 1, 2 become 2, 1, 0 with their keys in the same sequence. Reversing just one would give
      // clubs each other's figures. The reversed start is what brings equal figures out in table
      // order after the descending sort.
      std::reverse(m_order.begin(), m_order.end());
      std::reverse(keys.begin(), keys.end());
      SortRowOrder(keys, m_order, SortDirection::kDescending);
    }
  }
  FillRows();
}

CellLinks CFanTable::LinksAt(int row, int) const {
  if (row < 0 || row >= static_cast<int>(m_order.size())) return {};
  // The row is translated through m_order, so the link follows the club after a sort. Whatever
  // column is asked for, it leads to the club named in that row.
  return {m_rows[m_order[row]].cells[m_nameColumn], {}};
}

std::unique_ptr<CFanTable> MakeSideTable(const CSeasonData* season, int scope, TableSide side) {
  std::vector<CFanTable::Row> rows;
  if (season) {
    for (const StandingRow& r : SideStandings(*season, scope, side)) rows.push_back(TableRow(r));
  }
  return std::make_unique<CFanTable>(TableColumns(), std::move(rows), 1);
}

std::unique_ptr<CFanTable> MakeFormTable(const CSeasonData* season, int scope, int length) {
  // A copy, because the extra column must not end up in the list shared with MakeSideTable.
  std::vector<ListColumn> columns = TableColumns();
  // The width depends on the longest form on offer, not on `length`, so the column is equally wide
  // for every length.
  columns.push_back({"直近の結果", 2 * kLongestForm + 2});
  std::vector<CFanTable::Row> rows;
  if (season) {
    for (const FormRow& form : FormTable(*season, scope, length)) {
      CFanTable::Row row = TableRow(form.table);
      row.cells.push_back(FormMarks(form));
      // The marks have no number to sort by. Equal figures in all rows mean that a click on this
      // header leaves the table order.
      row.figures.push_back(0);
      rows.push_back(std::move(row));
    }
  }
  return std::make_unique<CFanTable>(std::move(columns), std::move(rows), 1);
}

std::unique_ptr<CFanTable> MakeRaceTable(const CSeasonData* season, int scope) {
  std::vector<ListColumn> columns = {{"順位", 5, CellAlign::kRight},
                                     {"チーム名", 8},
                                     {"試合数", 6, CellAlign::kRight},
                                     {"勝点", 5, CellAlign::kRight},
                                     {"残り試合", 8, CellAlign::kRight},
                                     {"最大勝点", 8, CellAlign::kRight},
                                     {"確定", 18},
                                     {"可能性なし", 30}};
  std::vector<CFanTable::Row> rows;
  // A null season yields an empty list, so the loop body may dereference `season`.
  for (const RaceRow& race : season ? PointsRace(*season, scope) : std::vector<RaceRow>{}) {
    const StandingRow& r = race.table;
    std::string outOfReach;
    for (const DecidedZone& zone : race.outOfReach) {
      // Two spaces separate the zones because a single one already occurs within a zone's text, as
      // in "優勝 第13節".
      outOfReach += (outOfReach.empty() ? "" : "  ") + DecidedText(*season, scope, zone);
    }
    // Cells and figures follow the eight headings above. The two zone columns hold text and get 0,
    // so they too fall back to table order. A club that has clinched nothing shows an empty cell.
    rows.push_back(
        {{Number(r.rank), r.name, Number(r.played), Number(r.points), Number(race.remaining),
          Number(race.maxPoints),
          race.clinched ? DecidedText(*season, scope, *race.clinched) : std::string(), outOfReach},
         {-r.rank, 0, r.played, r.points, race.remaining, race.maxPoints, 0, 0}});
  }
  return std::make_unique<CFanTable>(std::move(columns), std::move(rows), 1);
}
