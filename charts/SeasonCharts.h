// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a chart window composed from the season store.
#pragma once

#include "charts/ChartModel.h"
#include "charts/ChartTitles.h"

class CSeasonData;

// The places of 2001 that the position charts shade.
inline constexpr int kJ2PromotionPlaces = 2;   // J2 to J1
inline constexpr int kJ1RelegationPlaces = 2;  // J1 annual table to J2

// The chart of `request`, titled `utf8Title`; an empty chart for kNone.
ChartModel ComposeSeasonChart(const CSeasonData& store, const ChartRequest& request,
                              const char* utf8Title);
