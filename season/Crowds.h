// SPDX-License-Identifier: GPL-3.0-or-later
// League home attendance as of the counting date: per club (J1 over both stages,
// J2) and per competition. Only league matches count; cup matches are not here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "season/SeasonData.h"

// One match of a club's figures, with the competition it was played in.
struct CrowdMatch {
  int comp = -1;  // -1: none
  MatchRecord match;
};

struct ClubCrowds {
  std::string name;
  int division = 0;    // the competition whose team list names the club (see Divisions)
  std::string league;  // "J1", "J2", "J3"
  int homeMatches = 0;
  int64_t total = 0;
  int64_t average = 0;  // total / matches, rounded to the nearest; 0 without matches
  CrowdMatch highest;   // the first of equal figures in round order
  CrowdMatch lowest;
};

// Totals of the league matches of some competitions (a stage, J1 over the year, J2).
struct CrowdTotals {
  std::vector<int> comps;
  int matches = 0;
  int64_t total = 0;
  int64_t average = 0;
};

struct SeasonCrowds {
  // The clubs of each division (J1, then J2, ...), each in team-file order.
  std::vector<ClubCrowds> clubs;
  // Each competition's, and after a division's stages their sum ("J1 1st stage, J1 2nd
  // stage, J1 year, J2").
  std::vector<CrowdTotals> totals;
  std::vector<std::string> compNames;           // ShortName of each competition
  std::vector<int> divisions;                   // the season's Divisions
  std::vector<std::vector<int>> divisionComps;  // the competitions of each division
};

SeasonCrowds CountCrowds(const CSeasonData& store);
SeasonCrowds CountCrowds(const CSeasonData& store, const CountingDate& date);

// total / matches rounded to the nearest whole number; 0 for no matches.
int64_t AverageOf(int64_t total, int matches);
