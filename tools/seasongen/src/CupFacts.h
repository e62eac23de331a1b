// SPDX-License-Identifier: GPL-3.0-or-later
// The year's matches outside the league from the year's record: the championship, the
// league cup, the super cup, the all-star match and the dream match.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct CupMatchFact {
  std::string stage;  // the record's 回戦 text, empty where it gives none
  int month = 0;
  int day = 0;
  std::string weekday;
  int hour = 0;
  int minute = 0;
  std::string home;
  std::string away;
  std::string stadium;
  int attendance = 0;
  int homeGoals = 0;  // the final score, extra time included
  int awayGoals = 0;
  bool extraTime = false;
  int homeExtraGoals = 0;
  int awayExtraGoals = 0;
  int homePenalties = 0;  // a shoot-out; 0 and 0 without one
  int awayPenalties = 0;
};

struct CupFacts {
  std::string name;  // the record's 大会 text
  std::vector<CupMatchFact> matches;
};

// The competitions in the order the cup file lists them, championship first, each
// with its matches in the record's order. Throws std::runtime_error naming the row of
// a score, kick-off or date that cannot be read.
std::vector<CupFacts> LoadCupFacts(const std::filesystem::path& yearRecord);
