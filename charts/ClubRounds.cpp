// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ClubRounds.h"

#include <algorithm>
#include <map>

#include "season/SeasonData.h"

namespace {

using ClubIndex = std::map<std::string, int>;  // name -> position in the clubs

// Gives each club its match of round block `round`.
void AddMatches(const CSeasonData& store, int comp, int round, const ClubIndex& clubOf,
                std::vector<ClubRounds>& clubs) {
  for (int i = 0; i < store.GetMatchesPerRound(comp); ++i) {
    const MatchRecord match = store.GetMatch(comp, round, i);
    if (match.roundNo != round + 1) continue;
    const bool played = store.PassesCountingTest(match);
    for (const bool home : {true, false}) {
      const auto club = clubOf.find(home ? match.homeTeam : match.awayTeam);
      if (club == clubOf.end()) continue;
      ClubRound& entry = clubs[club->second].rounds[round];
      entry.hasMatch = true;
      entry.played = played;
      entry.home = home;
      entry.match = match;
    }
  }
}

// The clubs in the order of the table after the last drawn round (ties as the table
// lists them); the file order before any round.
void OrderAsTable(const CSeasonData& store, int comp, const ClubIndex& clubOf,
                  CompetitionRounds& result) {
  if (result.drawnRounds == 0) return;
  const int teams = store.GetTeamCount(comp);
  std::vector<int> rowOf(result.clubs.size(), teams);
  for (int j = teams - 1; j >= 0; --j) {
    const auto club =
        clubOf.find(store.GetStandingRow(comp, (result.drawnRounds - 1) * teams + j).name);
    if (club != clubOf.end()) rowOf[club->second] = j;
  }
  std::vector<int> order(result.clubs.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rowOf[a] < rowOf[b]; });
  std::vector<ClubRounds> sorted;
  sorted.reserve(order.size());
  for (int k : order) sorted.push_back(std::move(result.clubs[k]));
  result.clubs = std::move(sorted);
}

}  // namespace

CompetitionRounds StageRounds(const CSeasonData& store, int comp) {
  CompetitionRounds result;
  const int teams = store.GetTeamCount(comp);
  if (teams == 0) return result;
  result.roundCount = store.GetRoundCount(comp);
  const int available = store.GetStandingRowCount(comp) / teams;
  result.drawnRounds =
      std::clamp(store.GetLatestPlayed(comp).roundNo, 0, std::min(result.roundCount, available));
  ClubIndex clubOf;
  for (int k = 0; k < teams; ++k) {
    const TeamRecord team = store.GetTeam(comp, k);
    if (clubOf.count(team.name)) continue;
    clubOf[team.name] = static_cast<int>(result.clubs.size());
    result.clubs.push_back({team.name, k, std::vector<ClubRound>(result.drawnRounds)});
  }
  for (int c = 1; c <= result.drawnRounds; ++c) {
    for (int j = 0; j < teams; ++j) {
      const StandingRow row = store.GetStandingRow(comp, (c - 1) * teams + j);
      const auto club = clubOf.find(row.name);
      if (club == clubOf.end()) continue;
      result.clubs[club->second].rounds[c - 1].place = row.rank;
      result.clubs[club->second].rounds[c - 1].points = row.points;
    }
    AddMatches(store, comp, c - 1, clubOf, result.clubs);
  }
  OrderAsTable(store, comp, clubOf, result);
  return result;
}
