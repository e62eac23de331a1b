// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/HomeAwayTables.h"

// Counts all rounds of the scope for one side and returns the rows in ranked order.
std::vector<StandingRow> SideStandings(const CSeasonData& store, int scope, TableSide side) {
  const ScopeMatches matches = MatchesOf(store, scope);
  return CountTable(matches, matches.rounds, side).BestFirstRows();
}
