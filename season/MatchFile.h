// SPDX-License-Identifier: GPL-3.0-or-later
// Match files: "[*]" opens a round block; its first data line is the round header
// (league;header1;roundNo;totoRound;roundDone;), each further data line one match.
#pragma once

#include <string>
#include <vector>

#include "season/LineReader.h"
#include "season/MatchList.h"

// Team names resolve in `j1Teams` when the round's league is 1, else in `j2Teams`.
// Blocks past kMaxMatchSlots and match lines past `perRound` in a block are not
// stored.
MatchList ParseMatchLines(const Pieces& pieces, int perRound,
                          const std::vector<TeamRecord>& j1Teams,
                          const std::vector<TeamRecord>& j2Teams);
