// SPDX-License-Identifier: GPL-3.0-or-later
// How a league match went for one of its clubs, what it earns and its text from that
// club's side ("○2-1", "○2V-1", "○1-1PK"), as Shift-JIS bytes beside the data texts:
// the one rule of the tables, the result grids, the club seasons and the charts.
#pragma once

#include <string>

#include "season/SeasonDescription.h"
#include "season/SeasonRecords.h"

// kCutShort: a match of a file without the decision field whose minutes are fewer than
// 90; its winner gets no points.
enum class Decision { kRegular, kVgoal, kPenalties, kCutShort };

struct ClubResult {
  int goalsFor = 0;
  int goalsAgainst = 0;
  int pkFor = 0;  // the shoot-out's score; never goals
  int pkAgainst = 0;
  Decision decision = Decision::kRegular;

  // 1 won, 0 drawn, -1 lost: the goals decide, a match level on penalties the shoot-out.
  int Outcome() const;
  bool Won() const { return Outcome() > 0; }
  bool Lost() const { return Outcome() < 0; }
  bool Drawn() const { return Outcome() == 0; }
};

// How `match` was decided: as its file states it, else by its minutes (a score broken
// in extra time is a V-goal). A shoot-out that left the sides level is none.
Decision DecisionOf(const MatchRecord& match);

// The result of `match` for the club named `club` (its home or away side).
ClubResult ResultFor(const MatchRecord& match, const std::string& club);
// The result for the home side and for the away side.
ClubResult HomeResult(const MatchRecord& match);
ClubResult AwayResult(const MatchRecord& match);

// The points the result earns by `points`.
int PointsOf(const ClubResult& result, const PointRules& points);

// "○", "●" or "△".
std::string ResultMark(const ClubResult& result);
// "2-1", "2V-1" for an extra-time win, "1-2V" for an extra-time loss, "1-1PK" after a
// shoot-out either way.
std::string ClubScore(const ClubResult& result);
// The two together: "○2-1", "○2V-1", "●1-1PK", "△1-1".
std::string ResultCell(const ClubResult& result);
// The match's score from the home side: "2-1", "1-1(PK4-2)" (V-goals are marked by
// the tables' own columns).
std::string MatchScore(const MatchRecord& match);
