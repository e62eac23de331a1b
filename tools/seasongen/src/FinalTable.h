// SPDX-License-Identifier: GPL-3.0-or-later
// A competition's final table counted by its own rules (the points of each result kind
// and its tie-break order), for the help texts.
#pragma once

#include <string>
#include <vector>

#include "SeasonFacts.h"

struct TableRow {
  std::string name;
  int rank = 0;  // level rows share the better place
  int points = 0;
  int wins = 0;  // however decided
  int draws = 0;
  int losses = 0;
  int goalsFor = 0;
  int goalsAgainst = 0;
};

// Best-first over the played matches; rows level on every tie-break keep the club
// list's order.
std::vector<TableRow> FinalTable(const CompetitionFacts& comp);

// Whether the competition has a played match.
bool HasResults(const CompetitionFacts& comp);
