// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchResultLists.h"

#include <algorithm>
#include <cstdio>

#include "season/SeasonData.h"

namespace {

// Turns a season store and the dialog's selected indexes into list labels, team names and value
// texts. Seasons of 2001's form, and a missing store, take their labels and sizes from a fixed
// shape per year; other seasons are described by the store itself. Lookups of matches first pass a
// check that the store has data for the competition, so an absent one yields blank entries instead
// of a read.
bool HasMatchData(const CSeasonData* store, int comp) {
  return store != nullptr && comp >= 0 && comp < store->GetCompetitionCount() &&
         store->GetMatchSlotCount(comp) > 0;
}

// Whether the lists follow 2001's shapes: no store, or a season of 2001's form.
bool ListsOf2001(const CSeasonData* store) { return !store || HasLayoutOf2001(store->GetSeason()); }

// The matches a round of the store's season has (no store: 2001's).
int MatchesListed(const CSeasonData* store, int comp) {
  // The result sizes vectors, where a negative count would turn into a huge unsigned size.
  if (!ListsOf2001(store)) return std::max(store->GetMatchesPerRound(comp), 0);
  // Anything but J2, including -1 for no selection, uses the first stage's shape, as both J1
  // stages share it.
  return ShapeOf(MatchResultSeason(store)).matchesPerRound[comp == kJ2 ? kJ2 : kJ1First];
}

std::vector<std::string> RoundLabels(int count) {
  std::vector<std::string> labels;
  for (int round = 1; round <= count; ++round) {
    // Large enough for any int: at most 10 digits, the 3 UTF-8 bytes of the suffix and the
    // terminator.
    char label[16];
    std::snprintf(label, sizeof label, "%2d節", round);
    labels.emplace_back(label);
  }
  return labels;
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
  return RoundLabels(ShapeOf(year).rounds[comp == kJ2 ? kJ2 : kJ1First]);
}

std::vector<std::string> MatchResultCompetitionLabels(const CSeasonData* store) {
  // This test also handles a null store, so the code below it can dereference the pointer.
  if (ListsOf2001(store)) return MatchResultCompetitionLabels(MatchResultSeason(store));
  const SeasonDescription& season = store->GetSeason();
  std::vector<std::string> labels;
  for (const CompetitionDescription& comp : season.competitions)
    labels.push_back(season.Label() + comp.display);
  return labels;
}

std::vector<std::string> MatchResultRoundLabels(const CSeasonData* store, int comp) {
  if (ListsOf2001(store)) return MatchResultRoundLabels(comp, MatchResultSeason(store));
  // In a season of another form, no valid selection means no rounds, unlike the 2001 form, which
  // falls back to the J1 count.
  return RoundLabels(comp >= 0 && comp < store->GetCompetitionCount() ? store->GetRoundCount(comp)
                                                                      : 0);
}

MatchResultTeams MatchResultTeamsOf(const CSeasonData* store, int comp, int round) {
  const int count = MatchesListed(store, comp);
  // Sized up front, so that a competition without matches still lists one blank entry per match,
  // and both sides always have equal length.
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
  // Negative indexes are what an empty list reports as its selection; they give a result whose
  // texts are all empty.
  if (!HasMatchData(store, comp) || round < 0 || index < 0) return {};
  return ComposeMatchResultTexts(store->GetMatch(comp, round, index));
}
