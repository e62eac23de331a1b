// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchResultLists.h"

#include <cstdio>

#include "season/SeasonData.h"

namespace {

bool HasMatchData(const CSeasonData* store, int comp) {
  return store != nullptr && comp >= 0 && comp < kCompetitionCount &&
         store->GetMatchSlotCount(comp) > 0;
}

// The matches a round of the store's season has (no store: 2001's).
int MatchesListed(const CSeasonData* store, int comp) {
  return ShapeOf(MatchResultSeason(store)).matchesPerRound[comp == kJ2 ? kJ2 : kJ1First];
}

}  // namespace

int MatchResultSeason(const CSeasonData* store) {
  return store ? store->GetYear() : kDefaultSeason;
}

std::vector<std::string> MatchResultCompetitionLabels(int year) {
  return {SeasonText("2001J11stステージ", year), SeasonText("2001J12ndステージ", year),
          SeasonText("2001J2", year)};
}

std::vector<std::string> MatchResultRoundLabels(int comp, int year) {
  const int count = ShapeOf(year).rounds[comp == kJ2 ? kJ2 : kJ1First];
  std::vector<std::string> labels;
  for (int round = 1; round <= count; ++round) {
    char label[16];
    std::snprintf(label, sizeof label, "%2d節", round);
    labels.emplace_back(label);
  }
  return labels;
}

MatchResultTeams MatchResultTeamsOf(const CSeasonData* store, int comp, int round) {
  const int count = MatchesListed(store, comp);
  MatchResultTeams teams{std::vector<std::string>(count), std::vector<std::string>(count)};
  if (!HasMatchData(store, comp) || round < 0) return teams;
  for (int i = 0; i < count; ++i) {
    const MatchRecord match = store->GetMatch(comp, round, i);
    teams.home[i] = match.homeTeam;
    teams.away[i] = match.awayTeam;
  }
  return teams;
}

MatchResultTexts MatchResultTextsOf(const CSeasonData* store, int comp, int round, int index) {
  if (!HasMatchData(store, comp) || round < 0 || index < 0) return {};
  return ComposeMatchResultTexts(store->GetMatch(comp, round, index));
}
