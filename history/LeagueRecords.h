// SPDX-License-Identifier: GPL-3.0-or-later
// リーグ記録: the league's records over every season, each league on its own: the
// biggest wins, the most goals in a match, the highest and lowest crowds (a match
// without a recorded crowd is left out), the longest unbeaten and winning runs (within
// one season's league matches), the most points (by the all-time rule) and the fewest
// defeats in a season (seasons that were over).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/LeagueHistory.h"

enum class RecordKind {
  kBiggestWin,
  kMostGoals,
  kHighestCrowd,
  kLowestCrowd,
  kLongestUnbeaten,
  kLongestWinning,
  kMostPoints,
  kFewestDefeats,
};
constexpr int kRecordKindCount = 8;

struct RecordEntry {
  RecordKind kind = RecordKind::kBiggestWin;
  std::string league;  // "J1", "J2", "J3"
  int rank = 0;        // equal values share the better rank
  int64_t value = 0;
  const Meeting* match = nullptr;      // a match record's match; a run's first match
  const Meeting* lastMatch = nullptr;  // a run's last match
  const ClubSeason* season = nullptr;  // a season record's season
  std::string club;                    // a run's or a season's club
};

// "biggestWin", "mostGoals", ... for the export.
const char* RecordKindName(RecordKind kind);
// "最多得点差勝利", ... (UTF-8).
const char* RecordKindLabel(RecordKind kind);

// The best `top` entries of every kind in J1, J2 and J3 (more where values tie at the
// last place), by league, then kind, then rank; the older first among equal values.
std::vector<RecordEntry> LeagueRecords(const CLeagueHistory& history, int top = 10);
