// SPDX-License-Identifier: GPL-3.0-or-later
// The note a window's caption carries on the day its season is counted as of (UTF-8).
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "season/SeasonData.h"

// " (第12節  6月23日終了時)": the round the tables stand after and the day of its last
// counted match; empty when nothing counts.
std::string StandNote(const TablesStand& stand);

// The note of a window over competitions `comps` of the store as counted now: one
// competition's StandNote, or for several " ( 6月30日終了時)" with the day of their latest
// counted match; empty when nothing counts.
std::string AsOfNote(const CSeasonData& store, std::initializer_list<int> comps);
std::string AsOfNote(const CSeasonData& store, std::span<const int> comps);
