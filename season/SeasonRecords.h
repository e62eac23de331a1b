// SPDX-License-Identifier: GPL-3.0-or-later
// The records the season store hands out (always as copies, except FindMatch).
// Texts are the data file's Shift-JIS bytes, untrimmed.
#pragma once

#include <cstdint>
#include <string>

// 0 = J1 1st stage, 1 = J1 2nd stage, 2 = J2.
enum Competition : int { kJ1First = 0, kJ1Second = 1, kJ2 = 2 };
constexpr int kCompetitionCount = 3;

struct TeamRecord {
  int32_t id = 0;
  std::string name;
  std::string homeGround;
};

struct MatchRecord {
  int32_t league = 0;
  int32_t header1 = 0;
  int32_t roundNo = 0;
  int32_t roundDone = 0;
  int32_t month = 0;
  int32_t day = 0;
  std::string weekday;
  int32_t hour = 0;
  int32_t minute = 0;
  std::string homeTeam;
  std::string awayTeam;
  std::string stadium;
  std::string weather;
  int32_t attendance = 0;
  std::string referee;
  std::string assistant1;
  std::string assistant2;
  int32_t homeGoals = 0;
  int32_t awayGoals = 0;
  int32_t homeId = 0;
  int32_t awayId = 0;
  int32_t homeRank = 0;
  int32_t awayRank = 0;
  int32_t minutes = 0;
  int32_t totoRound = 0;
  int32_t totoNo = 0;
  // Files of seasons with shoot-outs or over two calendar years end each match line
  // with these; every other file leaves them 0.
  int32_t homePk = 0;  // the shoot-out's score, never counted as goals
  int32_t awayPk = 0;
  int32_t decision = 0;  // MatchDecision
  int32_t year = 0;      // the match day's calendar year; 0 where not given or not fixed
};

// How a match was decided, as the file states it.
enum MatchDecision : int32_t {
  kDecisionUnstated = 0,  // not played yet, or a file without the field
  kDecisionRegular = 1,   // in 90 minutes
  kDecisionVgoal = 2,     // by a V-goal in extra time
  kDecisionPenalties = 3,
};

struct StandingRow {
  std::string name;
  int32_t roundNo = 0;
  int32_t roundDone = 0;
  int32_t rank = 0;
  int32_t played = 0;
  int32_t points = 0;
  int32_t goalsFor = 0;
  int32_t goalsAgainst = 0;
  int32_t homeWins = 0;
  int32_t awayWins = 0;
  int32_t homeDraws = 0;
  int32_t awayDraws = 0;
  int32_t homeLosses = 0;
  int32_t awayLosses = 0;
  // Of the wins and losses above, those by a V-goal and on penalties.
  int32_t vgoalWins = 0;
  int32_t pkWins = 0;
  int32_t pkLosses = 0;
  int32_t vgoalLosses = 0;

  // Totals in 64 bits: two int32 counters add or differ by up to 2^32.
  int64_t Wins() const { return int64_t{homeWins} + awayWins; }
  int64_t Draws() const { return int64_t{homeDraws} + awayDraws; }
  int64_t Losses() const { return int64_t{homeLosses} + awayLosses; }
  int64_t GoalDifference() const { return int64_t{goalsFor} - goalsAgainst; }
  // Wins in 90 minutes: neither by a V-goal nor on penalties.
  int64_t RegularWins() const { return Wins() - vgoalWins - pkWins; }
};

struct TotoRound {
  int32_t totoRound = 0;
  int32_t j1RoundNo = 0;
  int32_t j2RoundNo = 0;
  int32_t totalUnits = 0;
  int32_t totalSlips = 0;
  int32_t carryOver = 0;
  int32_t prize1Count = 0;
  int32_t prize1Amount = 0;
  int32_t prize2Count = 0;
  int32_t prize2Amount = 0;
  int32_t prize3Count = 0;
  int32_t prize3Amount = 0;
  int32_t homeWinCount = 0;
  int32_t drawCount = 0;
  int32_t awayWinCount = 0;
  int32_t resultSum = 0;
};

struct TotoMatch {
  int32_t totoRound = 0;
  int32_t totoNo = 0;
  int32_t homeVotes = 0;
  int32_t drawVotes = 0;
  int32_t awayVotes = 0;
  std::string homeTeam;
  std::string awayTeam;
  int32_t homeGoals = 0;
  int32_t awayGoals = 0;
  int32_t result = 0;  // 1 home win, 0 draw, 2 away win
  int32_t homeRate = 0;
  int32_t drawRate = 0;
  int32_t awayRate = 0;
  std::string stadium;
  int32_t prediction = 0;
};
