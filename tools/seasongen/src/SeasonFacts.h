// SPDX-License-Identifier: GPL-3.0-or-later
// The season as the converter reads it from the facts: clubs, rounds and matches of its
// league competitions, with every field the data files carry.
#pragma once

#include <filesystem>

#include "record/SeasonRecords.h"

// Reads the season `year` from `inputDir` (teams.csv and facts/); throws
// std::runtime_error naming the file and row when a fact is missing or contradicts
// another.
SeasonFacts LoadSeasonFacts(const std::filesystem::path& inputDir, const RecordSeasonKey& key);

// The year's record of every official match (the league's Japanese layout); there is
// none for 2026 and 2026/27.
std::filesystem::path YearRecord(const std::filesystem::path& inputDir, int year);
