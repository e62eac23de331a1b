// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/StandingColumns.h"

const std::vector<std::string_view> kStandingColumns = {
    "rank",   "name",   "played",   "wins",         "draws",
    "losses", "points", "goalsFor", "goalsAgainst", "goalDifference"};

TsvRow StandingCells(const StandingRow& r) {
  TsvRow row;
  row.Number(r.rank)
      .Text(r.name)
      .Number(r.played)
      .Number(int64_t{r.homeWins} + r.awayWins)
      .Number(int64_t{r.homeDraws} + r.awayDraws)
      .Number(int64_t{r.homeLosses} + r.awayLosses)
      .Number(r.points)
      .Number(r.goalsFor)
      .Number(r.goalsAgainst)
      .Number(int64_t{r.goalsFor} - r.goalsAgainst);
  return row;
}
