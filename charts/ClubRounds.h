// SPDX-License-Identifier: GPL-3.0-or-later
// Every club's place and points after each round of a competition, read from the
// store's standings history (the stages, J2) or from the J1 table of the year over
// both stages' rounds, with the club's match of that round.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "season/SeasonRecords.h"

class CSeasonData;

struct ClubRound {
  int place = 0;
  int points = 0;
  bool hasMatch = false;
  bool played = false;  // the match counts as played
  bool home = false;
  MatchRecord match;
};

struct ClubRounds {
  std::string name;
  int teamIndex = 0;              // place in the team file
  std::vector<ClubRound> rounds;  // after round 1, 2, ... up to the last drawn one
};

struct CompetitionRounds {
  int roundCount = 0;             // rounds of the competition
  int drawnRounds = 0;            // rounds finished by the counting date
  std::vector<ClubRounds> clubs;  // best first after the last drawn round
};

// Made once for the position and the points chart of a competition, until the store's
// tables move to another day; never null.
using SharedRounds = std::shared_ptr<const CompetitionRounds>;

// The stages and J2 (comp 0 to 2); empty for any other comp.
SharedRounds StageRounds(const CSeasonData& store, int comp);
// The J1 year: the 1st stage's rounds, then the 2nd stage's.
SharedRounds YearRounds(const CSeasonData& store);
// The year round the tables stand after: the 2nd stage's round once it has a counted
// match, else the 1st stage's.
int DrawnYearRounds(const CSeasonData& store);
