// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/CupTies.h"

#include <string_view>

#include "season/Championship.h"

namespace {

// The leg's number in its stage text (full or half width), 0 for none.
int LegOf(std::string_view stage) {
  // The one-digit forms are split into two literals because a hex escape takes in every hex digit
  // that follows, so "\xe6" joined to "1" would be read as one longer escape.
  for (const auto& [text, leg] : {std::pair<std::string_view, int>{"\x91\xe6\x82\x50\x90\xed", 1},
                                  {"\x91\xe6\x82\x51\x90\xed", 2},
                                  {"\x91\xe6"
                                   "1\x90\xed",
                                   1},
                                  {"\x91\xe6"
                                   "2\x90\xed",
                                   2}}) {
    // Only the end of the text is compared, so a stage may carry other words before its leg.
    if (stage.ends_with(text)) return leg;
  }
  return 0;
}

}  // namespace

bool SamePairing(const CupMatch& a, const CupMatch& b) {
  return (a.homeTeam == b.homeTeam && a.awayTeam == b.awayTeam) ||
         (a.homeTeam == b.awayTeam && a.awayTeam == b.homeTeam);
}

// Totals both clubs over the legs from the side of the last leg's home club, then lets the first
// rule that separates them name the winner: goals, shoot-out, away goals.
TieOutcome DecideTie(const std::vector<CupMatch>& legs) {
  TieOutcome tie;
  if (legs.empty()) return tie;
  const CupMatch& last = legs.back();
  int64_t awayGoals = 0;  // the last leg's home club minus its opponent, away from home
  for (const CupMatch& leg : legs) {
    // Clubs swap ends between legs, so each score is turned to the last leg's view. With X 1-2 Y
    // and then Y 0-1 X, Y collects 2 + 0 and X 1 + 1; awayGoals is 2 - 1 = 1, which puts Y
    // through.
    const bool lastHome = leg.homeTeam == last.homeTeam;
    tie.homeGoals += lastHome ? leg.homeGoals : leg.awayGoals;
    tie.awayGoals += lastHome ? leg.awayGoals : leg.homeGoals;
    awayGoals += lastHome ? -int64_t{leg.awayGoals} : int64_t{leg.awayGoals};
  }
  // Away goals count only when each club hosted one of exactly two legs; a longer series, or two
  // matches with the same host, skips that rule.
  const bool eachAtHomeOnce = legs.size() == 2 && legs[0].homeTeam == last.awayTeam;
  int64_t decider = tie.homeGoals - tie.awayGoals;
  // The shoot-out is tested before away goals and so overrides them. Equal penalty counts, such as
  // 0-0, fall through to the next rule.
  if (decider == 0 && last.homePenalties != last.awayPenalties) {
    decider = int64_t{last.homePenalties} - last.awayPenalties;
    tie.byPenalties = true;
  } else if (decider == 0 && eachAtHomeOnce && awayGoals != 0) {
    decider = awayGoals;
    tie.byAwayGoals = true;
  }
  if (decider != 0) tie.winner = decider > 0 ? last.homeTeam : last.awayTeam;
  return tie;
}

std::vector<std::optional<TieOutcome>> CupTies(const std::vector<CupMatch>& matches,
                                               const std::vector<bool>& played) {
  std::vector<std::optional<TieOutcome>> ties(matches.size());
  // Starts one past the end, an index no match has, so without a championship match nothing below
  // is taken for its final.
  std::size_t lastFinal = matches.size();  // the championship's last match
  for (std::size_t k = 0; k < matches.size(); ++k) {
    if (matches[k].competition == kChampionshipName) lastFinal = k;
  }
  for (std::size_t k = 0; k < matches.size(); ++k) {
    const CupMatch& match = matches[k];
    const bool championship = k == lastFinal;
    // Only a played match that closes a tie goes on; `played` must be at least as long as
    // `matches`.
    if (!played[k] || (!championship && LegOf(match.stage) != 2)) continue;
    std::vector<CupMatch> legs;
    // Looking only at earlier matches keeps the legs in file order.
    for (std::size_t j = 0; j < k; ++j) {
      // For the championship's final the stage text is not asked: any earlier played match of the
      // same pairing in that competition is a leg.
      const bool leg = championship || LegOf(matches[j].stage) == 1;
      if (leg && played[j] && matches[j].competition == match.competition &&
          SamePairing(matches[j], match))
        legs.push_back(matches[j]);
    }
    if (legs.empty()) continue;
    // The closing match has to be added last, because DecideTie takes its sides and its shoot-out
    // from the back of the list.
    legs.push_back(match);
    ties[k] = DecideTie(legs);
  }
  return ties;
}
