// SPDX-License-Identifier: GPL-3.0-or-later
// The season as the converter reads it from the facts: clubs, rounds and matches of its
// league competitions, with every field the data files carry.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct MatchFact {
  int year = 0;  // the calendar year; 0 with month and day for a date not fixed yet
  int month = 0;
  int day = 0;
  std::string weekday;
  int hour = 0;
  int minute = 0;
  std::string home;
  std::string away;
  std::string stadium;
  std::string weather;
  int attendance = -1;  // -1 until read: some competition files leave it to the year's record
  std::string referee;
  int homeGoals = 0;
  int awayGoals = 0;
  int minutes = 0;  // 90, the V-goal minute, or 120; 0 for a match not played yet
  int totoNo = 0;
  int homePenalties = 0;  // a shoot-out's score, 0 and 0 without one
  int awayPenalties = 0;
  bool shootOut = false;
  bool played = true;
};

struct RoundFacts {
  int roundNo = 0;
  int totoRound = 0;
  std::vector<MatchFact> matches;
};

struct ClubFacts {
  std::string name;
  std::string homeGround;
};

struct CompetitionFacts {
  std::string fileKey;      // "J11", "J12", "J1", "J2", "J3": the part of the file names
  std::string display;      // in the program's titles: "J11st", "J1"
  std::string title;        // for the comment blocks
  std::string recordLabel;  // the competition column of the year's record
  std::string sourceFile;   // the match record of the competition
  std::string leagueName;   // "J1", "J2", "J3", "J2J3" (the 2026 groups)
  std::string teamsKey;     // the competition column of teams.csv
  int league = 0;
  int stage = 0;  // header field 1: 1 or 2 for a J1 stage, 0 for a single table
  int matchesPerRound = 0;
  bool extraTime = false;  // a level score after 90 minutes went to a V-goal extra time
  bool shootOuts = false;  // a level score at the end went to penalties
  // Win in 90 minutes, in extra time, draw, penalty win, penalty loss, loss.
  int points[6] = {3, 3, 1, 0, 0, 0};
  std::string tieBreak = "points,gd,gf";
  std::vector<ClubFacts> clubs;
  std::vector<RoundFacts> rounds;
};

// A season's names: "2001"; "2026/27" with files named "2026-27", year 2026.
struct SeasonKey {
  int year = 0;  // the calendar year it starts in
  std::string stem;
  std::string label;
};

struct SeasonFacts {
  int year = 0;
  std::string stem;
  std::string label;
  // The seasons with shoot-outs or over two calendar years end their match lines with the
  // shoot-out, how the match was decided and the year.
  bool longLines = false;
  bool shipped = false;  // one of the seasons first shipped, whose files stay as they were
  // In menu order: J1 1st stage, J1 2nd stage, J2 in a two-stage season; J1, J2 (, J3).
  std::vector<CompetitionFacts> competitions;
};

// The seasons the converter writes, oldest first.
std::vector<SeasonKey> ConvertedSeasons();

// Reads the season `year` from `inputDir` (teams.csv and facts/); throws
// std::runtime_error naming the file and row when a fact is missing or contradicts
// another.
SeasonFacts LoadSeasonFacts(const std::filesystem::path& inputDir, const SeasonKey& key);

// The year's record of every official match (the league's Japanese layout); there is
// none for 2026 and 2026/27.
std::filesystem::path YearRecord(const std::filesystem::path& inputDir, int year);
