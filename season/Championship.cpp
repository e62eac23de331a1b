// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Championship.h"

#include <vector>

namespace {

bool SamePairing(const CupMatch& a, const CupMatch& b) {
  return (a.homeTeam == b.homeTeam && a.awayTeam == b.awayTeam) ||
         (a.homeTeam == b.awayTeam && a.awayTeam == b.homeTeam);
}

// The winner of a tie between the last leg's clubs: more goals over the legs; level,
// the last leg's shoot-out (only held when all else was level); level without one,
// away goals where each club was at home once. Nothing when none of these decides.
std::optional<std::string> TieWinner(const std::vector<CupMatch>& legs) {
  const CupMatch& last = legs.back();
  int64_t goals = 0;      // the last leg's home club minus its opponent
  int64_t awayGoals = 0;  // likewise, goals scored away from home
  for (const CupMatch& leg : legs) {
    const bool lastHome = leg.homeTeam == last.homeTeam;
    const int64_t difference = int64_t{leg.homeGoals} - leg.awayGoals;
    goals += lastHome ? difference : -difference;
    awayGoals += lastHome ? -int64_t{leg.awayGoals} : int64_t{leg.awayGoals};
  }
  const bool eachAtHomeOnce = legs.size() == 2 && legs[0].homeTeam == last.awayTeam;
  const int64_t decider = goals != 0 ? goals
                          : last.homePenalties != last.awayPenalties
                              ? int64_t{last.homePenalties} - last.awayPenalties
                          : eachAtHomeOnce ? awayGoals
                                           : 0;
  if (decider == 0) return std::nullopt;
  return decider > 0 ? last.homeTeam : last.awayTeam;
}

}  // namespace

std::optional<std::string> ChampionshipWinner(const CSeasonData& store) {
  return ChampionshipWinner(store, store.GetCountingDate());
}

std::optional<std::string> ChampionshipWinner(const CSeasonData& store, const CountingDate& date) {
  std::vector<CupMatch> matches;
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    CupMatch match = store.GetCupMatch(k);
    if (match.competition != kChampionshipName) continue;
    if (!date.Reached(match.month, match.day)) return std::nullopt;
    matches.push_back(std::move(match));
  }
  if (matches.empty() || matches.back().homeTeam == matches.back().awayTeam) return std::nullopt;
  // The final is every match between the last one's clubs; a semi-final before it (as
  // in 2015 and 2016) decides nothing here.
  std::vector<CupMatch> legs;
  for (const CupMatch& match : matches) {
    if (SamePairing(match, matches.back())) legs.push_back(match);
  }
  return TieWinner(legs);
}

bool HasChampionship(const CSeasonData& store) {
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    if (store.GetCupMatch(k).competition == kChampionshipName) return true;
  }
  return false;
}
