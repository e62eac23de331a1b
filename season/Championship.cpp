// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Championship.h"

#include <map>
#include <vector>

std::optional<std::string> ChampionshipWinner(const CSeasonData& store) {
  std::vector<CupMatch> legs;
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    CupMatch match = store.GetCupMatch(k);
    if (match.competition != kChampionshipName) continue;
    if (!store.IsCupMatchPlayed(match)) return std::nullopt;
    legs.push_back(std::move(match));
  }
  if (legs.empty()) return std::nullopt;
  std::map<std::string, int64_t> goals;
  for (const CupMatch& leg : legs) {
    goals[leg.homeTeam] += leg.homeGoals;
    goals[leg.awayTeam] += leg.awayGoals;
  }
  const CupMatch& last = legs.back();
  if (goals.size() != 2) return std::nullopt;  // not two clubs playing each other
  const int64_t home = goals[last.homeTeam];
  const int64_t away = goals[last.awayTeam];
  if (home != away) return home > away ? last.homeTeam : last.awayTeam;
  if (last.homePenalties != last.awayPenalties) {
    return last.homePenalties > last.awayPenalties ? last.homeTeam : last.awayTeam;
  }
  return std::nullopt;
}
