// SPDX-License-Identifier: GPL-3.0-or-later
// The seasons as the converter takes them from the public record: each season's league
// competitions with their rules and record files, and their rounds and matches with
// every field the data files carry. Shared by the converter, the program's record
// updates and the export tool.
#pragma once

#include <string>
#include <vector>

#include "record/CompetitionRecord.h"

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
struct RecordSeasonKey {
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
std::vector<RecordSeasonKey> ConvertedSeasons();

// Whether the record holds a year's record (the league's Japanese layout) of `year`;
// there is none for 2026 and 2026/27.
bool HasYearRecord(int year);

// The season `key` before its clubs and rounds are read: its names, its line form and
// its competitions in menu order with their rules and record files. Throws
// std::runtime_error for a season the converter does not write.
SeasonFacts DescribeRecordSeason(const RecordSeasonKey& key);

// The rounds of `comp` from its record, held to the clubs of comp.clubs (CheckRoundRobin);
// sets comp.matchesPerRound. A match without a result is refused unless `fixtures` (the
// season being played). Throws std::runtime_error naming the file.
std::vector<RoundFacts> ConvertRounds(const CompetitionRecord& record, CompetitionFacts& comp,
                                      bool fixtures);

// Weekdays from the dates where no year's record exists (2026, 2026/27); attendance
// unknown there counts 0.
void ComputeWeekdays(CompetitionFacts& comp);
