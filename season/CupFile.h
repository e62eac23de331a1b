// SPDX-License-Identifier: GPL-3.0-or-later
// The cup file: the year's matches outside the league. "[*]" opens a competition
// block; its first data line is the block header (name;matches;), each further data
// line one match. Team names are free text, not ids of a team list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "season/LineReader.h"

constexpr int kMaxCupBlocks = 32;
constexpr int kMaxCupMatches = 1000;

struct CupMatch {
  std::string competition;  // the block header's name
  std::string stage;        // 回戦, may be empty
  int32_t month = 0;
  int32_t day = 0;
  std::string weekday;
  int32_t hour = 0;
  int32_t minute = 0;
  std::string homeTeam;
  std::string awayTeam;
  std::string stadium;
  int32_t attendance = 0;
  int32_t homeGoals = 0;  // final score, extra time included
  int32_t awayGoals = 0;
  int32_t extraTime = 0;  // non-zero when extra time was played
  int32_t homeExtraGoals = 0;
  int32_t awayExtraGoals = 0;
  int32_t homePenalties = 0;  // a shoot-out; both 0 without one
  int32_t awayPenalties = 0;
};

// The matches of every block in file order. Blocks from the kMaxCupBlocks-th on and
// matches past kMaxCupMatches are not stored; missing fields keep their initial value.
std::vector<CupMatch> ParseCupLines(const Pieces& pieces);
