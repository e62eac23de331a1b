// SPDX-License-Identifier: GPL-3.0-or-later
// What the four lists of the round results dialog hold, and the value texts of the
// match they select. Item i of the round list is round i (0-based); item i of either
// team list is match i of that round.
#pragma once

#include <string>
#include <vector>

#include "results/MatchResultTexts.h"

class CSeasonData;

// "2001J11stステージ", "2001J12ndステージ", "2001J2" (UTF-8); item i is competition i.
std::vector<std::string> MatchResultCompetitionLabels();

// " 1節" ... in UTF-8: 44 rounds for J2, 15 for the J1 stages (and for no selection).
std::vector<std::string> MatchResultRoundLabels(int comp);

struct MatchResultTeams {
  std::vector<std::string> home;  // Shift-JIS
  std::vector<std::string> away;
};

// The home and away teams of the round's 8 (J2: 6) matches; empty names when the
// competition has no match data.
MatchResultTeams MatchResultTeamsOf(const CSeasonData* store, int comp, int round);

// The texts of match `index` of the round; all empty when the competition has no
// match data.
MatchResultTexts MatchResultTextsOf(const CSeasonData* store, int comp, int round, int index);
