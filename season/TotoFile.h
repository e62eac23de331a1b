// SPDX-License-Identifier: GPL-3.0-or-later
// The toto file: "[*]" opens a toto round block; its first data line is the round
// header, each further data line (at most 13) the votes on one designated match,
// which is joined to its match in the J1 1st-stage and J2 lists. A data line
// "SAMPLE;<note>;" before the first block marks made-up figures; any other line there
// is ignored, as before.
#pragma once

#include <string>
#include <vector>

#include "season/LineReader.h"
#include "season/MatchList.h"

constexpr int kTotoMatchesPerRound = 13;
constexpr int kMaxTotoRounds = 1000;

struct TotoData {
  std::vector<TotoRound> rounds;
  std::vector<TotoMatch> matches;  // round a, match k at a * 13 + k
  std::string sampleNote;          // Shift-JIS; empty unless the file is a sample
};

TotoData ParseTotoLines(const Pieces& pieces, const MatchList& j1First, const MatchList& j2);

// Vote share in hundredths of a percent, truncated; 0 when either count is 0.
int32_t VoteRate(int32_t votes, int32_t totalUnits);
