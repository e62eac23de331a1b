// SPDX-License-Identifier: GPL-3.0-or-later
// Ties over two legs in the cup file: the aggregate and who went through, by goals
// over the legs (extra time included), the last leg's shoot-out, then away goals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "season/CupFile.h"

struct TieOutcome {
  int64_t homeGoals = 0;  // over the legs, for the last leg's home club
  int64_t awayGoals = 0;
  std::string winner;        // empty when the legs decide nothing
  bool byAwayGoals = false;  // level on goals, decided away from home
  bool byPenalties = false;  // level on goals, decided by the last leg's shoot-out
};

// Whether the two matches are between the same clubs, either at home.
bool SamePairing(const CupMatch& a, const CupMatch& b);

// The tie of `legs` (oldest first, all between the same two clubs); the last leg's
// home club is the outcome's home side.
TieOutcome DecideTie(const std::vector<CupMatch>& legs);

// For each match of `matches` (the cup file's, in file order) that closes a two-legged
// tie, played by then (`played`, match for match), the tie's outcome; nothing for any
// other match. A tie is a first and a second leg of one block between the same clubs
// ("第１戦" / "第２戦"), or the championship's final over its legs.
std::vector<std::optional<TieOutcome>> CupTies(const std::vector<CupMatch>& matches,
                                               const std::vector<bool>& played);
