// SPDX-License-Identifier: GPL-3.0-or-later
// The league table a fan record counts: one competition of the store, or the J1 year
// (both stages added up, the 2nd stage's rounds numbered after the 1st's), with its
// matches between two of its clubs and the counting date read once.
#pragma once

#include <vector>

#include "season/SeasonData.h"

// The scopes: the competitions by their index, and the J1 year over both stages, a
// number no competition of a season can have (a season has at most 62 competitions, so
// a menu id of kind * 64 + scope + 1 stays in its kind's range).
constexpr int kScopeYear = 63;

// Which sides of a match a table counts.
enum class TableSide { kBoth, kHome, kAway };

struct ScopeMatches {
  std::vector<TeamRecord> clubs;     // row k is the club with id k + 1
  std::vector<MatchRecord> matches;  // file order; round numbers 1 .. rounds
  int rounds = 0;
  CountingDate date;
  StandingRules rules;  // the competition's (the year's: its 1st stage's)

  bool Counts(const MatchRecord& match) const { return date.Counts(match); }
};

// A competition of the store's season, or the J1 year.
bool IsScope(const CSeasonData& store, int scope);

// The matches of `scope` as of the store's counting date; an unknown scope has none.
ScopeMatches MatchesOf(const CSeasonData& store, int scope);
// The same as of `date`, taken once by the caller.
ScopeMatches MatchesOf(const CSeasonData& store, int scope, const CountingDate& date);

// A table ranked by the league's rules: rows in club order, and their row numbers
// best-first (tied rows in the order the standings history lists them).
struct RankedTable {
  std::vector<StandingRow> rows;
  std::vector<int> bestFirst;

  std::vector<StandingRow> BestFirstRows() const;
};

// The table over the counted matches of rounds 1 .. lastRound, counting `side`.
RankedTable CountTable(const ScopeMatches& scope, int lastRound, TableSide side = TableSide::kBoth);
// Ranks rows already counted by `tieBreaks`.
RankedTable RankTable(std::vector<StandingRow> rows,
                      const std::vector<TieBreak>& tieBreaks = StandingRules{}.order);

// Each club's counted matches, oldest first by date and kick-off (file order among
// equals): element k belongs to club row k.
std::vector<std::vector<const MatchRecord*>> ClubMatchesByDate(const ScopeMatches& scope);

// What `match` earned the club on its home side (`home`) or away side by `points`.
int PointsFor(const MatchRecord& match, bool home, const PointRules& points = {});
