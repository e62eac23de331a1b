// SPDX-License-Identifier: GPL-3.0-or-later
// The race for the places as of the counting date: each club's points, the most it
// can still reach, the zone it is certain of and the zones out of its reach, each
// with the round after which it became certain.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "season/PlaceCertainty.h"
#include "season/PlaceZones.h"
#include "season/SeasonRecords.h"
#include "season/TableScope.h"

class CSeasonData;

struct DecidedZone {
  PlaceZone zone;
  int round = 0;  // the table's round (the year's round for the J1 year) it was decided after
};

struct RaceRow {
  int club = 0;  // the club's row in the scope's team list (its id - 1)
  StandingRow table;
  int remaining = 0;  // matches still to play
  int64_t maxPoints = 0;
  std::optional<DecidedZone> clinched;  // the first zone it is certain to finish in
  std::vector<DecidedZone> outOfReach;  // the zones it can no longer finish in
};

// The table after round `round` and the matches each club had left then: those of
// later rounds and those not played by the counting date.
struct RaceState {
  RankedTable table;
  std::vector<int> remaining;

  PlaceRace Race() const { return {table.rows, remaining}; }
};
RaceState RaceStateAfter(const ScopeMatches& scope, int round);

// The table of `scope` (see TableScope.h) best-first with each club's race; empty
// for an unknown scope.
std::vector<RaceRow> PointsRace(const CSeasonData& store, int scope);
// The same of the scope's matches taken once by the caller (`matches` of MatchesOf).
std::vector<RaceRow> PointsRace(const CSeasonData& store, int scope, const ScopeMatches& matches);
