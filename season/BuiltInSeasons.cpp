// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/BuiltInSeasons.h"

#include <vector>

namespace {

// A two-stage season: J1 in two stages of a year table, then J2.
struct TwoStageSeason {
  int year;
  LocalDate firstDay;
  LocalDate lastDay;
  // J1 figures are for one stage: 16 clubs meeting once make 120 matches, which is 15 rounds of 8.
  // J2 figures cover the whole year: 12 clubs meeting four times make 264, or 44 rounds of 6.
  int j1Clubs, j1Rounds, j1PerRound;
  int j2Clubs, j2Rounds, j2PerRound;
  bool j1ExtraTime, j2ExtraTime, toto;
};

// clang-format off
constexpr TwoStageSeason kTwoStageSeasons[] = {
    {1999, {1999, 2, 27}, {1999, 12, 11}, 16, 15, 8, 10, 36, 5, true, true, false},
    {2000, {2000, 3, 4}, {2000, 12, 9}, 16, 15, 8, 11, 44, 5, true, true, false},
    {2001, {2001, 3, 3}, {2001, 12, 8}, 16, 15, 8, 12, 44, 6, true, true, true},
    {2002, {2002, 2, 23}, {2002, 11, 30}, 16, 15, 8, 12, 44, 6, true, false, false},
    {2003, {2003, 3, 1}, {2003, 11, 29}, 16, 15, 8, 12, 44, 6, false, false, false},
    {2004, {2004, 3, 6}, {2004, 12, 11}, 16, 15, 8, 12, 44, 6, false, false, false},
    {2015, {2015, 2, 28}, {2015, 12, 5}, 18, 17, 9, 22, 42, 11, false, false, false},
    {2016, {2016, 2, 20}, {2016, 12, 3}, 18, 17, 9, 22, 42, 11, false, false, false},
};
// clang-format on

StandingRules RulesWith(bool extraTime) {
  // With extra time a win in it earns 2 points instead of 3; without it both kinds of win earn the
  // same 3. The tie-breaks apply in the order listed.
  return {{3, extraTime ? 2 : 3, 1, 0, 0, 0},
          {TieBreak::kPoints, TieBreak::kGoalDifference, TieBreak::kGoalsFor}};
}

// The place zones the record gives each of these seasons, as their files state them.
std::vector<ZoneDescription> ZonesOf(int year) {
  using enum ZoneKind;
  // Zones are ranges of places, both ends included, and may overlap: the J2 champion in place 1 is
  // also within the promoted places 1 to 2.
  if (year <= 2003)
    return {{"J1", kRelegated, 15, 16}, {"J2", kChampion, 1, 1}, {"J2", kPromoted, 1, 2}};
  if (year == 2004)
    return {{"J1", kReplacement, 16, 16},
            {"J2", kChampion, 1, 1},
            {"J2", kPromoted, 1, 2},
            {"J2", kReplacement, 3, 3}};
  // Of the seasons in the table only 2015 and 2016 get here. A row added for another year after
  // 2004 would take these zones too.
  return {{"J1", kRelegated, 16, 18}, {"J2", kChampion, 1, 1},      {"J2", kPromoted, 1, 2},
          {"J2", kPlayoff, 3, 6},     {"J2", kReplacement, 21, 21}, {"J2", kRelegated, 22, 22}};
}

SeasonDescription Describe(const TwoStageSeason& s) {
  SeasonDescription season;
  season.key = {s.year, false};
  season.firstDay = s.firstDay;
  season.lastDay = s.lastDay;
  season.toto = s.toto;
  const StandingRules j1 = RulesWith(s.j1ExtraTime);
  const StandingRules j2 = RulesWith(s.j2ExtraTime);
  // An odd number of clubs leaves one without a match each round: the 11 clubs of 2000 play 5
  // matches a round, so 10 are busy.
  const bool j2Rests = s.j2Clubs % 2 != 0;
  // A competition's position here is the number other code asks for it by, so the 1st stage is 0,
  // the 2nd stage 1 and J2 2; reordering would change what those numbers mean.
  season.competitions = {
      {"J11", "J11st", "J1", s.j1Clubs, s.j1Rounds, s.j1PerRound, false, j1, s.j1ExtraTime, false,
       "J1"},
      {"J12", "J12nd", "J1", s.j1Clubs, s.j1Rounds, s.j1PerRound, false, j1, s.j1ExtraTime, false,
       "J1"},
      {"J2", "J2", "J2", s.j2Clubs, s.j2Rounds, s.j2PerRound, j2Rests, j2, s.j2ExtraTime, false,
       ""},
  };
  season.zones = ZonesOf(s.year);
  return season;
}

}  // namespace

std::span<const SeasonDescription> BuiltInSeasons() {
  // Built on the first call and never changed afterwards, so the span and the pointers
  // FindBuiltInSeason returns stay valid while the program runs.
  static const std::vector<SeasonDescription> seasons = [] {
    std::vector<SeasonDescription> list;
    for (const TwoStageSeason& season : kTwoStageSeasons) list.push_back(Describe(season));
    return list;
  }();
  return seasons;
}

const SeasonDescription* FindBuiltInSeason(const SeasonKey& key) {
  for (const SeasonDescription& season : BuiltInSeasons()) {
    if (season.key == key) return &season;
  }
  return nullptr;
}

// Dereferences without a check: the table must keep the row whose key equals kDefaultSeasonKey.
const SeasonDescription& BuiltInSeason2001() { return *FindBuiltInSeason(kDefaultSeasonKey); }
