// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of result a competition's matches could end in, by its description: what
// its tables count and show beside wins and losses (90-minute wins, V-goal wins,
// shoot-out wins and losses) and whether there could be draws or points at all.
#pragma once

#include "season/SeasonDescription.h"

struct ResultKinds {
  bool vgoals = false;     // a level match went to extra time with a V-goal
  bool penalties = false;  // a level match went to a shoot-out
  bool draws = true;       // a match could end level
  bool points = true;      // the era gave points

  // Whether the tables split wins and losses by how they were decided: the eras of
  // shoot-outs (the V-goal wins of extra time alone are the year table's うちV勝).
  bool SplitByKind() const { return penalties; }
};

ResultKinds ResultKindsOf(const CompetitionDescription& comp);

// The result kinds of year table `yearTable`: those of its first stage; 2001's for none.
ResultKinds YearTableKinds(const SeasonDescription& season, std::string_view yearTable);
