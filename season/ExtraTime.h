// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a competition's league played extra time (a V-goal) after a level 90 minutes:
// the one place every view asks, so that the rule can come from the season's own
// description once it has one.
#pragma once

#include "season/SeasonData.h"

// True when a level match of `comp` went on past 90 minutes in this season: read from
// its matches, played or not yet counted, since a season without extra time records 90
// minutes for every match.
bool HasExtraTime(const CSeasonData& store, int comp);

// The J1 year table's extra-time columns: either stage had extra time.
bool J1HasExtraTime(const CSeasonData& store);
