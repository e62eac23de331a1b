// SPDX-License-Identifier: GPL-3.0-or-later
// A competition file of the public match record ("<season>_allmatch_result-<comp>.csv"):
// its rounds and matches as the record gives them, read and checked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "record/CsvTable.h"

struct RecordMatch {
  int year = 0;  // 0, 0, 0 for a match whose date is not fixed yet
  int month = 0;
  int day = 0;
  int hour = -1;  // -1 for a kick-off not fixed yet ("未定")
  int minute = -1;
  std::string stadium;
  std::string home;
  std::string away;
  bool played = false;
  int homeGoals = 0;  // the final score, extra time included, a shoot-out not
  int awayGoals = 0;
  bool extraTime = false;
  int homeExtraGoals = 0;
  int awayExtraGoals = 0;
  bool shootOut = false;
  int homePenalties = 0;
  int awayPenalties = 0;
  int attendance = -1;  // -1 where the file has none (2025: the year's record has it)
};

struct RecordRound {
  int roundNo = 0;
  std::vector<RecordMatch> matches;
};

// How the matches of a competition could end.
struct ResultRules {
  bool extraTime = false;  // a level score after 90 minutes went to extra time
  bool shootOuts = false;  // a level score at the end went to penalties
};

struct CompetitionRecord {
  std::string name;  // the file's name, for messages
  std::vector<RecordRound> rounds;
  int matchesPerRound = 0;
};

// Reads the file: rounds numbered 1, 2, 3 ... in order, each as long as the first.
// Throws std::runtime_error naming the file and row of a field that cannot be read, of
// half an extra-time or shoot-out score, of extra time or a shoot-out the rules do not
// have, of a level score after 90 minutes that did not go on where the rules say it
// must, and of a level score without a shoot-out where there were shoot-outs.
CompetitionRecord ReadCompetitionRecord(const std::filesystem::path& path,
                                        const ResultRules& rules);
// The same for a table already read.
CompetitionRecord ReadCompetitionRecord(const CsvTable& table, const ResultRules& rules);

// Holds the record to the clubs of the competition: every name one of them, no club
// twice in a round, every club as many matches as the others, every two clubs meeting
// equally often, and every club playing each round (all but one for an odd number).
// Throws std::runtime_error naming the file and the club.
void CheckRoundRobin(const CompetitionRecord& record, const std::vector<std::string>& clubs);
