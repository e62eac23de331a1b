// SPDX-License-Identifier: GPL-3.0-or-later
// The league tables computed from a competition's matches by its rules (by default
// 2001's: 3 points for a win in 90 minutes, 2 for a win in extra time, 1 for a draw;
// ordered by points, goal difference, goals scored).
#pragma once

#include <vector>

#include "season/AsOfCount.h"
#include "season/MatchList.h"
#include "season/SeasonDescription.h"

// R * N rows: block c - 1 is the table best-first after round c: in every round
// block, the counted matches before the first one whose round number is past c.
std::vector<StandingRow> BuildStandingsHistory(const MatchList& matches,
                                               const std::vector<TeamRecord>& teams,
                                               const CountingDate& date,
                                               const StandingRules& rules = {});

// Sets homeRank and awayRank of every match to the teams' places in the table over
// the counted matches of its own round block and all blocks before it.
void AssignMatchRanks(MatchList& matches, const std::vector<TeamRecord>& teams,
                      const CountingDate& date, const StandingRules& rules = {});

// Adds one counted match to its two teams' rows by `points`.
void CountResult(const MatchRecord& match, StandingRow& home, StandingRow& away,
                 const PointRules& points = {});

// Gives every row its place (tied rows share the better one, the next place counts
// every row above it) and sorts `order` to the row numbers worst-first, so that the
// table best-first is `order` read backwards. Rows compare by `tieBreaks` in turn;
// equal rows keep their file order (the record gives no fair-play points or lots).
// `order` is sorted from what it holds (the row numbers in any order; filled when
// its size is not the rows'), so that ranking again after a few changed rows
// costs little more than a pass.
void RankRows(std::vector<StandingRow>& rows, std::vector<int>& order,
              const std::vector<TieBreak>& tieBreaks = StandingRules{}.order);
