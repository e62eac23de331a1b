// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/PlayedMatches.h"

#include <tuple>

// Tells which matches count by a given day and finds where the counted ones end. All three
// functions rest on one comparison of full dates.
bool CountsAsPlayed(const MatchRecord& match, int seasonYear, const LocalDate& today) {
  return match.minutes != 0 && IsDateReached(seasonYear, match.month, match.day, today);
}

bool IsDateReached(int seasonYear, int month, int day, const LocalDate& today) {
  // The year is compared first, then month and day: 31 December 2001 is reached on 1 January 2002,
  // although 12 > 1.
  return std::tie(seasonYear, month, day) <= std::tie(today.year, today.month, today.day);
}

MatchRecord LatestPlayed(const MatchList& list, int seasonYear, const LocalDate& today) {
  MatchRecord visited;
  MatchRecord kept;
  // With perRound 0 the walk is 0, so the divisions in the loop do not run.
  const int walk = list.roundCount * list.perRound;
  for (int n = 0; n < walk; ++n) {
    visited = list.Get(n / list.perRound, n % list.perRound);
    if (!CountsAsPlayed(visited, seasonYear, today)) break;
    kept = visited;
  }
  visited.roundNo = kept.roundNo;
  visited.month = kept.month;
  visited.day = kept.day;
  return visited;
}
