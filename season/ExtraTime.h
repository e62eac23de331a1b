// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a competition's league played extra time (a V-goal) after a level 90 minutes:
// the one place every view asks, answered by the season's description.
#pragma once

#include "season/SeasonData.h"

// True when the description gives `comp`'s league matches extra time.
bool HasExtraTime(const CSeasonData& store, int comp);

// The J1 year table's extra-time columns: either stage had extra time.
bool J1HasExtraTime(const CSeasonData& store);
