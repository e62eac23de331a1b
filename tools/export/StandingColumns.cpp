// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/StandingColumns.h"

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
  const int64_t wins = int64_t{r.homeWins} + r.awayWins;
  const int64_t losses = int64_t{r.homeLosses} + r.awayLosses;
  TsvRow row;
  row.Number(r.rank).Text(r.name).Number(r.played).Number(wins);
  row.Number(int64_t{r.homeDraws} + r.awayDraws).Number(losses);
  if (kinds.points) {
    row.Number(r.points);
  } else {
    row.Text("");
  }
  row.Number(r.goalsFor).Number(r.goalsAgainst).Number(int64_t{r.goalsFor} - r.goalsAgainst);
  if (kinds.SplitByKind()) {
    row.Number(wins - r.vgoalWins - r.pkWins)
        .Number(r.vgoalWins)
        .Number(r.pkWins)
        .Number(r.pkLosses)
        .Number(r.vgoalLosses)
        .Number(losses - r.pkLosses - r.vgoalLosses);
  }
  return row;
}
