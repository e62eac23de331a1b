// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a chart window composed from the season store.
#pragma once

#include <string>

#include "charts/ChartModel.h"
#include "charts/ChartTitles.h"

class CSeasonData;

// The caption note of the chart window: the day the chart is drawn to (see AsOfNote).
std::string ChartNote(const CSeasonData& store, const ChartRequest& request);

// The chart of `request`, titled `utf8Title`; an empty chart for kNone.
ChartModel ComposeSeasonChart(const CSeasonData& store, const ChartRequest& request,
                              const char* utf8Title);
