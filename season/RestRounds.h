// SPDX-License-Identifier: GPL-3.0-or-later
// Seasons with an odd number of clubs give one club a rest in every round. Its row in
// the table after that round still belongs to the round: it carries the round's number
// and state like the rows of the clubs that played.
#pragma once

#include <vector>

#include "season/SeasonRecords.h"

// `history` holds blocks of `teamCount` rows, one block per round. Where the rounds of
// `perRound` matches leave a club out (teamCount > 2 * perRound), in every block the
// rows behind the block's highest round number take that number and the state
// (roundDone) of a row that has it. Otherwise nothing changes.
void StampRestingClubs(std::vector<StandingRow>& history, int teamCount, int perRound);
