// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Championship.h"

#include <vector>

#include "season/CupTies.h"

// Finds the champion from the cup matches under the championship's name: collects them in file
// order, takes the last one's pairing as the final and lets DecideTie judge its legs.
std::optional<std::string> ChampionshipWinner(const CSeasonData& store) {
  return ChampionshipWinner(store, store.GetCountingDate());
}

std::optional<std::string> ChampionshipWinner(const CSeasonData& store, const CountingDate& date) {
  std::vector<CupMatch> matches;
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    CupMatch match = store.GetCupMatch(k);
    if (match.competition != kChampionshipName) continue;
    // One match still to come leaves the title open, even when earlier legs are already played.
    if (!date.Reached(match.month, match.day)) return std::nullopt;
    matches.push_back(std::move(match));
  }
  // The last match must name two different clubs, as its pairing selects the legs; blank names on
  // both sides end here too.
  if (matches.empty() || matches.back().homeTeam == matches.back().awayTeam) return std::nullopt;
  // The final is every match between the last one's clubs; a semi-final before it (as
  // in 2015 and 2016) decides nothing here.
  std::vector<CupMatch> legs;
  for (const CupMatch& match : matches) {
    if (SamePairing(match, matches.back())) legs.push_back(match);
  }
  const TieOutcome tie = DecideTie(legs);
  if (tie.winner.empty()) return std::nullopt;
  return tie.winner;
}

bool HasChampionship(const CSeasonData& store) {
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    if (store.GetCupMatch(k).competition == kChampionshipName) return true;
  }
  return false;
}
