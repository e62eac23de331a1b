// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/StandingColumns.h"

// Builds the names and the cells of a standings row as two parallel lists, which line up only when
// StandingColumnsFor and StandingCells get the same `kinds` and when a column added to one gets
// its cell at the same position in the other.
const std::vector<std::string_view> kStandingColumns = {
    "rank",   "name",   "played",   "wins",         "draws",
    "losses", "points", "goalsFor", "goalsAgainst", "goalDifference"};

std::vector<std::string_view> StandingColumnsFor(const ResultKinds& kinds) {
  std::vector<std::string_view> columns = kStandingColumns;
  if (kinds.SplitByKind()) {
    columns.insert(columns.end(), {"winsRegular", "winsVgoal", "winsPk", "lossesPk", "lossesVgoal",
                                   "lossesRegular"});
  }
  return columns;
}

TsvRow StandingCells(const StandingRow& r, const ResultKinds& kinds) {
  TsvRow row;
  row.Number(r.rank).Text(r.name).Number(r.played).Number(r.Wins());
  row.Number(r.Draws()).Number(r.Losses());
  if (kinds.points) {
    row.Number(r.points);
  } else {
    // The empty cell keeps the place of "points", so that the goal columns stay under their names.
    row.Text("");
  }
  row.Number(r.goalsFor).Number(r.goalsAgainst).Number(r.GoalDifference());
  if (kinds.SplitByKind()) {
    // Regular losses are what remains: 10 losses with 2 pkLosses and 3 vgoalLosses give 5.
    row.Number(r.RegularWins())
        .Number(r.vgoalWins)
        .Number(r.pkWins)
        .Number(r.pkLosses)
        .Number(r.vgoalLosses)
        .Number(r.Losses() - r.pkLosses - r.vgoalLosses);
  }
  return row;
}
