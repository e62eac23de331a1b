// SPDX-License-Identifier: GPL-3.0-or-later
#include "Description.h"

#include <algorithm>

namespace {

// Composes a season's description from its league facts, cup facts and zones. DescribeSeason turns
// each competition into its rules with RulesOf and passes the match dates through one lambda that
// widens the span from first to last day. League and cup matches share that span, so a cup final
// in the next January moves the last day.
CompetitionRules RulesOf(const CompetitionFacts& comp) {
  CompetitionRules rules;
  rules.code = comp.fileKey;
  rules.display = comp.display;
  rules.league = comp.leagueName;
  rules.clubs = static_cast<int>(comp.clubs.size());
  rules.rounds = static_cast<int>(comp.rounds.size());
  rules.matchesPerRound = comp.matchesPerRound;
  // Each match takes two clubs: 15 clubs with 7 matches a round (15 > 14) leave one resting, 16
  // with 8 leave none.
  rules.rests = rules.clubs > 2 * comp.matchesPerRound;
  rules.extraTime = comp.extraTime;
  rules.penalties = comp.shootOuts;
  std::ranges::copy(comp.points, rules.points);
  rules.tieBreak = comp.tieBreak;
  if (comp.stage != 0) rules.yearTable = "J1";
  return rules;
}

}  // namespace

SeasonDescription DescribeSeason(const SeasonFacts& season, const CupSeasonFacts& cups,
                                 const SeasonZones& zones) {
  SeasonDescription description;
  description.label = season.label;
  description.stem = season.stem;
  description.toto = season.year == 2001;
  int first = 99999999;
  int last = 0;
  auto take = [&](int year, int month, int day) {
    // Packed so that integer order is calendar order: 10 March 2001 becomes 20010310.
    const int date = year * 10000 + month * 100 + day;
    first = std::min(first, date);
    last = std::max(last, date);
  };
  for (const CompetitionFacts& comp : season.competitions) {
    description.competitions.push_back(RulesOf(comp));
    for (const RoundFacts& round : comp.rounds) {
      for (const MatchFact& match : round.matches) {
        // A month of 0 means no date and would pull the first day down.
        if (match.month != 0) take(match.year, match.month, match.day);
      }
    }
  }
  for (const CupFacts& cup : cups.cups) {
    for (const CupMatchFact& match : cup.matches) take(match.year, match.month, match.day);
  }
  description.firstDay = first;
  description.lastDay = last;
  description.zones = zones.zones;
  description.outcomes = zones.outcomes;
  return description;
}
