// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/OverviewRows.h"

namespace {

enum Column { kItem, kScope, kClub, kDetail };

const std::vector<ListColumn>& OverviewColumns() {
  static const std::vector<ListColumn> columns = {
      {"項目", 12}, {"大会", 22}, {"クラブ", 8}, {"内容", 60}};
  return columns;
}

// Only the standings depend on the competition of the line; the other views take a fixed scope for
// the whole season. The season comes from the table, and a view without a case gives a default
// key.
ViewKey KeyOf(const OverviewLine& line, const SeasonKey& season) {
  switch (line.view) {
    case OverviewView::kStandings:
      return {season, ViewKind::kStandings, line.comp};
    case OverviewView::kYearTable:
      return {season, ViewKind::kAnnual, kScopeOfYearTable};
    case OverviewView::kCups:
      return {season, ViewKind::kCups, kScopeOfSeason};
    case OverviewView::kCrowds:
      return {season, ViewKind::kCrowds, kScopeOfSeason};
    default:
      return {};
  }
}

}  // namespace

COverviewTable::COverviewTable(std::vector<OverviewLine> lines, SeasonKey season)
    : CListTable(OverviewColumns()), m_lines(std::move(lines)), m_season(season) {
  // The size is read from m_lines because the parameter has been moved from by now. Row n shows
  // line n, and LinksAt() relies on that match.
  ResetRows(static_cast<int>(m_lines.size()));
  for (int row = 0; row < RowCount(); ++row) {
    const OverviewLine& line = m_lines[row];
    SetCell(row, kItem, line.item);
    SetCell(row, kScope, line.scope);
    SetCell(row, kClub, line.club.empty() ? " " : line.club);
    SetCell(row, kDetail, line.detail);
  }
}

CellLinks COverviewTable::LinksAt(int row, int) const {
  CellLinks links;
  // A row outside the lines gets links with nothing filled in.
  if (row >= 0 && row < static_cast<int>(m_lines.size()))
    links.view = KeyOf(m_lines[row], m_season);
  return links;
}
