// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchResultLists.h"

#include <cstdio>

#include "season/SeasonData.h"

namespace {

constexpr int kJ1RoundEntries = 15;
constexpr int kJ2RoundEntries = 44;

bool HasMatchData(const CSeasonData* store, int comp) {
  return store != nullptr && comp >= 0 && comp < kCompetitionCount &&
         store->GetMatchSlotCount(comp) > 0;
}

int MatchesListed(int comp) { return comp == kJ2 ? 6 : 8; }

}  // namespace

std::vector<std::string> MatchResultCompetitionLabels() {
  return {"2001J11stステージ", "2001J12ndステージ", "2001J2"};
}

std::vector<std::string> MatchResultRoundLabels(int comp) {
  const int count = comp == kJ2 ? kJ2RoundEntries : kJ1RoundEntries;
  std::vector<std::string> labels;
  for (int round = 1; round <= count; ++round) {
    char label[16];
    std::snprintf(label, sizeof label, "%2d節", round);
    labels.emplace_back(label);
  }
  return labels;
}

MatchResultTeams MatchResultTeamsOf(const CSeasonData* store, int comp, int round) {
  const int count = MatchesListed(comp);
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
