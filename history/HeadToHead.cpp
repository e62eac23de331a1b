// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HeadToHead.h"

#include <algorithm>

namespace {

// Adds one match from the side of `club`, which must be one of its two teams: a club that is not
// at home is taken to be the visitor.
void Count(MeetingTotals& totals, const Meeting& match, const std::string& club) {
  const bool home = match.home == club;
  ++totals.played;
  switch (OutcomeFor(match, club)) {
    case 1:
      ++totals.wins;
      break;
    case 0:
      ++totals.draws;
      break;
    default:
      ++totals.losses;
  }
  // Shoot-out goals stay out: a 1-1 won 4-3 on penalties is a win with one goal for and one
  // against.
  totals.goalsFor += home ? match.homeGoals : match.awayGoals;
  totals.goalsAgainst += home ? match.awayGoals : match.homeGoals;
}

// The order here is the order of byLeague. The empty name is the slot for cup matches.
constexpr const char* kLeagues[] = {"J1", "J2", "J3", ""};

}  // namespace

int OutcomeFor(const Meeting& match, const std::string& club) {
  const bool home = match.home == club;
  int lead = match.homeGoals - match.awayGoals;
  // Penalties decide only when the goals are level; if they are level too, the match is drawn.
  if (lead == 0) lead = match.homePenalties - match.awayPenalties;
  if (lead == 0) return 0;
  // A positive lead means the home side won. For a visitor at 1-2 the lead is -1, so both sides of
  // the comparison are false and the result is 1.
  return (lead > 0) == home ? 1 : -1;
}

HeadToHead MeetingsOf(const CLeagueHistory& history, const std::string& club,
                      const std::string& other) {
  HeadToHead result;
  result.club = club;
  result.other = other;
  if (club == other) return result;
  std::vector<MeetingTotals> leagues(std::size(kLeagues));
  for (const Meeting& match : history.Meetings()) {
    const bool pair =
        (match.home == club && match.away == other) || (match.home == other && match.away == club);
    if (!pair) continue;
    result.meetings.push_back(&match);
    Count(result.all, match, club);
    Count(match.home == club ? result.home : result.away, match, club);
    const std::string league = history.LeagueOf(match);
    const auto at = std::find(std::begin(kLeagues), std::end(kLeagues), league);
    // A match whose league is not in kLeagues still counts in `all` and in `home` or `away`, but
    // in no league.
    if (at != std::end(kLeagues)) Count(leagues[at - std::begin(kLeagues)], match, club);
  }
  for (std::size_t k = 0; k < leagues.size(); ++k) {
    if (leagues[k].played > 0) result.byLeague.emplace_back(kLeagues[k], leagues[k]);
  }
  return result;
}
