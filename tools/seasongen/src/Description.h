// SPDX-License-Identifier: GPL-3.0-or-later
// The season description composed from the season's league and cup facts.
#pragma once

#include "CupFacts.h"
#include "SeasonFacts.h"
#include "SeasonFile.h"
#include "Zones.h"

SeasonDescription DescribeSeason(const SeasonFacts& season, const CupSeasonFacts& cups,
                                 const SeasonZones& zones);
