// SPDX-License-Identifier: GPL-3.0-or-later
// The league tables computed from a competition's matches: 3 points for a win in
// 90 minutes, 2 for a win in extra time, 1 for a draw; ordered by points, goal
// difference, goals scored.
#pragma once

#include <vector>

#include "season/AsOfCount.h"
#include "season/MatchList.h"

// R * N rows: block c - 1 is the table best-first after round c: in every round
// block, the counted matches before the first one whose round number is past c.
std::vector<StandingRow> BuildStandingsHistory(const MatchList& matches,
                                               const std::vector<TeamRecord>& teams,
                                               const CountingDate& date);

// Sets homeRank and awayRank of every match to the teams' places in the table over
// the counted matches of its own round block and all blocks before it.
void AssignMatchRanks(MatchList& matches, const std::vector<TeamRecord>& teams,
                      const CountingDate& date);

// Adds one counted match to its two teams' rows by the point rules above.
void CountResult(const MatchRecord& match, StandingRow& home, StandingRow& away);
// What the winner of `match` gets: 3 in 90 minutes, 2 in extra time, 0 otherwise.
int WinPoints(const MatchRecord& match);
// Won (and lost) in extra time: a V-goal.
bool DecidedInExtraTime(const MatchRecord& match);

// Gives every row its place (tied rows share the better one, the next place counts
// every row above it) and sorts `order` to the row numbers worst-first, so that the
// table best-first is `order` read backwards. Equal rows keep their file order.
// `order` is sorted from what it holds (the row numbers in any order; filled when
// its size is not the rows'), so that ranking again after a few changed rows
// costs little more than a pass.
void RankRows(std::vector<StandingRow>& rows, std::vector<int>& order);
