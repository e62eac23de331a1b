// SPDX-License-Identifier: GPL-3.0-or-later
// What the four lists of the round results dialog hold, and the value texts of the
// match they select. Item i of the round list is round i (0-based); item i of either
// team list is match i of that round.
#pragma once

#include <string>
#include <vector>

#include "results/MatchResultTexts.h"
#include "season/Seasons.h"

class CSeasonData;

// The season the dialog shows with `store`: the store's, 2001 without one.
int MatchResultSeason(const CSeasonData* store);

// "2001J11stステージ", "2001J12ndステージ", "2001J2" (UTF-8), with the year of the
// season `year` in place of 2001; item i is competition i.
std::vector<std::string> MatchResultCompetitionLabels(int year = kDefaultSeason);

// The competitions of the store's season: 2001's labels for a season of 2001's form,
// else "{label}{competition}" ("2024J1"); 2001's without a store.
std::vector<std::string> MatchResultCompetitionLabels(const CSeasonData* store);
// The round labels of competition `comp` of the store's season.
std::vector<std::string> MatchResultRoundLabels(const CSeasonData* store, int comp);

// " 1節" ... in UTF-8, one per round of the competition in season `year` (2001: 44
// rounds for J2, 15 for the J1 stages and for no selection).
std::vector<std::string> MatchResultRoundLabels(int comp, int year = kDefaultSeason);

struct MatchResultTeams {
  std::vector<std::string> home;  // Shift-JIS
  std::vector<std::string> away;
};

// The home and away teams of the round's matches (2001: 8, J2 6; as many as a round of
// the store's season has); empty names when the competition has no match data.
MatchResultTeams MatchResultTeamsOf(const CSeasonData* store, int comp, int round);

// The texts of match `index` of the round; all empty when the competition has no
// match data.
MatchResultTexts MatchResultTextsOf(const CSeasonData* store, int comp, int round, int index);
