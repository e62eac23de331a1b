// SPDX-License-Identifier: GPL-3.0-or-later
// The J1 table of the year: both stages added up and ranked by the stage tables'
// rules (points, goal difference, goals scored; ties share a place). The league
// decided relegation by it. Also the same table after each round of the year, for
// the charts.
#pragma once

#include <cstdint>
#include <vector>

#include "season/SeasonData.h"
#include "season/Seasons.h"

// What the table marks against a club, each once it was decided by the counting date.
enum AnnualMark : unsigned {
  kFirstStageWinner = 1u << 0,   // 1st優勝
  kSecondStageWinner = 1u << 1,  // 2nd優勝
  kChampion = 1u << 2,           // 年間王者: the championship's winner, or both stages
  kRelegated = 1u << 3,          // J2降格
  kReplacement = 1u << 4,        // 入替戦 (a play-off for the place in J1)
};

struct AnnualRow {
  StandingRow total;       // both stages; rank is the place in the year table
  int32_t vWins = 0;       // the wins that came in extra time (V-goal), of all wins
  int32_t firstRank = 0;   // place in the 1st-stage table through the same round
  int32_t secondRank = 0;  // the same for the 2nd stage; 0 before it has a result
  unsigned marks = 0;      // AnnualMark bits; only AnnualStandings sets them
};

// Rounds of the year: the 1st stage's rounds, then the 2nd stage's (30 in 2001).
// Year round k beyond the 1st stage's R rounds is 2nd-stage round k - R.
int AnnualRoundCount(const CSeasonData& store);

// The table best-first over the counted matches of year rounds 1 .. yearRound, one
// row per club of the J1 1st-stage team list; no marks. Rounds past the end count
// as the last round.
std::vector<AnnualRow> AnnualTableAfter(const CSeasonData& store, int yearRound);
std::vector<AnnualRow> AnnualTableAfter(const CSeasonData& store, const CountingDate& date,
                                        int yearRound);

// The tables after year rounds 1 .. AnnualRoundCount: element k - 1 is the table
// after round k.
std::vector<std::vector<AnnualRow>> AnnualHistory(const CSeasonData& store);
// The same as of `date`, after year rounds 1 .. lastYearRound.
std::vector<std::vector<AnnualRow>> AnnualHistory(const CSeasonData& store,
                                                  const CountingDate& date, int lastYearRound);

// The year table as of the counting date, with the marks decided by then: a stage
// winner once no other club can reach its points (or the stage is over with one
// club on top), the champion once the championship's last leg is played (without a
// championship, once one club is the decided winner of both stages), and the
// relegation places once as many clubs as stay up are out of a club's reach.
std::vector<AnnualRow> AnnualStandings(const CSeasonData& store);
std::vector<AnnualRow> AnnualStandings(const CSeasonData& store, const CountingDate& date);
