// SPDX-License-Identifier: GPL-3.0-or-later
// Synthetic season lists at their capacity of 1000 rows, for the list benchmarks.
#pragma once

#include <string>
#include <vector>

#include "season/SeasonRecords.h"
#include "views/MatchRows.h"

namespace viewsbench {

// Sixteen Shift-JIS club names of two to four characters, and their grounds.
inline std::string Club(int i) {
  static const char* const kNames[] = {
      "\x8e\xad\x93\x87",         "\x94\xd6\x93\x63",
      "\x89\x59\x98\x61\x82\x72", "\x89\xa1\x95\x6c\x82\x65\x82\x6c",
      "\x8e\x73\x8c\xb4",         "\x96\xbc\x8c\xc3\x89\xae",
      "\x90\xb4\x90\x85",         "\x83\x4b\x83\x93\x83\x5f",
      "\x90\xe7\x97\x74",         "\x90\x5f\x8c\xcb",
      "\x95\x9f\x89\xaa",         "\x8d\x4c\x93\x87",
      "\x93\x8c\x8b\x9e\x82\x65", "\x8e\x44\x96\x79",
      "\x90\xe5\x91\xe4",         "\x90\xec\x8d\xe8"};
  // The remainder lets callers go past the last name: Club(16) is Club(0), which the away teams
  // below rely on. A negative i would index before the array.
  return kNames[i % 16];
}

inline std::vector<MatchRecord> MatchSlots() {
  std::vector<MatchRecord> matchSlots(CMatchTable::kMaxRows);
  for (int s = 0; s < CMatchTable::kMaxRows; ++s) {
    MatchRecord& m = matchSlots[s];
    m.roundNo = s / 8 + 1;
    // Eight slots make a round, so slots 0 to 799 are done and the later ones are not.
    m.roundDone = m.roundNo <= 100;
    m.month = 3 + s % 9, m.day = 1 + s % 28, m.hour = 15, m.minute = 0;
    m.weekday = "\x93\x79";
    // The two clubs always differ: they would be equal only if 2 * s left remainder 1 by 16, and 2
    // * s is even.
    m.homeTeam = Club(s * 7 % 16), m.awayTeam = Club(s * 5 % 16 + 1);
    m.stadium = Club(s * 3 % 16) + "\x83\x58\x83\x5e\x83\x57\x83\x41\x83\x80";
    m.homeGoals = s % 4, m.awayGoals = s % 3, m.minutes = m.roundDone ? 90 : 0;
    m.homeRank = 1 + s % 16, m.awayRank = 16 - s % 16;
  }
  return matchSlots;
}

inline std::vector<StandingRow> History(int rounds, int teams) {
  std::vector<StandingRow> history(rounds * teams);
  for (int i = 0; i < rounds * teams; ++i) {
    StandingRow& r = history[i];
    // With 16 teams, each round names every club once, since 11 and 16 share no factor.
    r.name = Club(i * 11 % teams), r.roundNo = i / teams + 1, r.roundDone = 1;
    r.rank = 1 + i % teams, r.played = r.roundNo, r.points = (i * 13) % 90;
    r.goalsFor = (i * 7) % 80, r.goalsAgainst = (i * 5) % 70;
    r.homeWins = i % 9, r.awayWins = i % 7, r.homeDraws = i % 3;
  }
  return history;
}

inline std::vector<TotoMatch> TotoMatches(int rounds) {
  std::vector<TotoMatch> matches(rounds * 13);
  for (int i = 0; i < rounds * 13; ++i) {
    TotoMatch& t = matches[i];
    // i = 13 starts round 2 at number 1.
    t.totoRound = i / 13 + 1, t.totoNo = i % 13 + 1;
    t.homeTeam = Club(i * 7 % 16), t.awayTeam = Club(i * 5 % 16 + 1), t.stadium = Club(i % 16);
    t.homeGoals = i % 4, t.awayGoals = i % 3, t.result = i % 3;
    t.homeVotes = (i * 7919) % 1000000, t.drawVotes = (i * 104729) % 800000;
    // The largest product here: at 76 rounds i ends at 987, giving 1,282,812,783, which fits a
    // 32-bit int. From 128 rounds on it would overflow.
    t.awayVotes = (i * 1299709) % 900000;
    t.homeRate = (i * 37) % 10000, t.drawRate = (i * 53) % 10000, t.awayRate = (i * 71) % 10000;
  }
  return matches;
}

}  // namespace viewsbench
