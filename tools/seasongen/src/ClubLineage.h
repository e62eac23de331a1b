// SPDX-License-Identifier: GPL-3.0-or-later
// The club lineage file: every season's spelling of a club mapped to the club, which is
// named by its latest spelling, so that cross-season views can follow a renamed club.
#pragma once

#include <string>
#include <vector>

#include "SeasonFacts.h"

// The club a spelling names, under its latest spelling ("Ｖ川崎" → "東京Ｖ").
std::string ClubOf(std::string spelling);

// The text of Data/ClubLineage.txt (UTF-8, LF) from every season, oldest first. Throws
// std::runtime_error when a rename's names are not in the record or overlap in time.
std::string ClubLineageText(const std::vector<const SeasonFacts*>& seasons);
