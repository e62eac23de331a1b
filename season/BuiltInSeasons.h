// SPDX-License-Identifier: GPL-3.0-or-later
// The descriptions the program knows without a description file: those of the seasons
// it shipped before seasons were described by files, so that an older base folder
// keeps working. 2001 is always a season; the others are seasons of a folder only
// where their files are there.
#pragma once

#include <span>

#include "season/SeasonDescription.h"

std::span<const SeasonDescription> BuiltInSeasons();
// nullptr for a season without a built-in description.
const SeasonDescription* FindBuiltInSeason(const SeasonKey& key);
// 2001 exactly as its description file states it.
const SeasonDescription& BuiltInSeason2001();
