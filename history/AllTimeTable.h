// SPDX-License-Identifier: GPL-3.0-or-later
// 通算成績: every league season of a league added up per club, under its latest name.
// One rule for every era: a win earns 3 points however it was decided (in 90 minutes,
// by a V-goal in extra time, on penalties where the season's table counts it a win),
// a draw 1, a loss 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/LeagueHistory.h"

struct AllTimeRow {
  int seasons = 0;
  StandingRow total;  // name: the club; rank: the all-time place
};

// "J1", "J2", "J3" for "j1", "j2", "j3" (any case); nothing for any other text.
std::optional<std::string> ParseLeague(std::string_view text);

// Points by the all-time rule.
int64_t AllTimePoints(int64_t wins, int64_t draws);

// The clubs of `league`, best first by points, goal difference and goals scored.
std::vector<AllTimeRow> AllTimeTable(const CLeagueHistory& history, std::string_view league);
