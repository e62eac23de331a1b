// SPDX-License-Identifier: GPL-3.0-or-later
// How a league match went for one of its clubs, and its text from that club's side
// ("○2-1", "○2V-1"), as Shift-JIS bytes beside the data texts: the one rule of the
// result grids, the club seasons and the charts' hover texts.
#pragma once

#include <string>

#include "season/SeasonRecords.h"

struct ClubResult {
  int goalsFor = 0;
  int goalsAgainst = 0;
  bool extraTimeDecided = false;  // won or lost in extra time (a V-goal)
};

// The result of `match` for the club named `club` (its home or away side).
ClubResult ResultFor(const MatchRecord& match, const std::string& club);

// "○", "●" or "△".
std::string ResultMark(const ClubResult& result);
// "2-1", "2V-1" for an extra-time win, "1-2V" for an extra-time loss.
std::string ClubScore(const ClubResult& result);
// The two together: "○2-1", "○2V-1", "△1-1".
std::string ResultCell(const ClubResult& result);
