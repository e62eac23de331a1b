// SPDX-License-Identifier: GPL-3.0-or-later
// 対戦成績: every league and cup meeting of two clubs, and their record from the first
// club's side over all of them, at its home, away and by league.
#pragma once

#include <string>
#include <vector>

#include "history/LeagueHistory.h"

struct MeetingTotals {
  int played = 0;
  int wins = 0;
  int draws = 0;
  int losses = 0;
  int64_t goalsFor = 0;
  int64_t goalsAgainst = 0;
};

struct HeadToHead {
  std::string club;  // latest names
  std::string other;
  std::vector<const Meeting*> meetings;  // by date
  MeetingTotals all;
  MeetingTotals home;  // the first club at home
  MeetingTotals away;
  // "J1", "J2", "J3", then "" for the cups; only those with a meeting.
  std::vector<std::pair<std::string, MeetingTotals>> byLeague;
};

// How `match` went for `club`: 1 won (in 90 minutes, extra time or on penalties),
// 0 drawn, -1 lost.
int OutcomeFor(const Meeting& match, const std::string& club);

HeadToHead MeetingsOf(const CLeagueHistory& history, const std::string& club,
                      const std::string& other);
