// SPDX-License-Identifier: GPL-3.0-or-later
// The home table and the away table: the standings counted from one side of the
// matches only, ranked by the league's rules, as of the counting date.
#pragma once

#include <vector>

#include "season/SeasonRecords.h"
#include "season/TableScope.h"

// The table of `scope` best-first over the counted matches, counting `side`; empty for
// an unknown scope.
std::vector<StandingRow> SideStandings(const CSeasonData& store, int scope, TableSide side);
