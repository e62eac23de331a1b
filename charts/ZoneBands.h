// SPDX-License-Identifier: GPL-3.0-or-later
// The shaded place zones of a chart: each zone of the table but its champion, named
// by where it leads ("J1昇格", "昇格PO", "入替戦", "J2降格", "降格").
#pragma once

#include <vector>

#include "charts/ChartModel.h"
#include "season/PlaceZones.h"

ChartColour ZoneShade(ZoneKind kind);

// The bands of `scope` (see TableScope.h) over places from - 0.5 .. to + 0.5; with
// `champion`, the champion's place too.
std::vector<ChartBand> ZoneBands(const CSeasonData& store, int scope, bool champion = false);
