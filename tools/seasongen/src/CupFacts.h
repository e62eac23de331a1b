// SPDX-License-Identifier: GPL-3.0-or-later
// The year's matches outside the league from the year's record: the championship, the
// league cup, the super cup, the all-star match and the dream match.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SeasonFacts.h"

struct CupMatchFact {
  std::string stage;  // the record's 回戦 text, empty where it gives none
  int year = 0;       // the calendar year: a final of the next January closes the season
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
  std::string name;                      // the block's name, as in the 2001 file
  std::string title;                     // for the comment block ("ＹＮＣ (リーグカップ)")
  std::vector<std::string> recordNames;  // the names the record gives it this year
  std::vector<CupMatchFact> matches;
};

struct CupSeasonFacts {
  int year = 0;
  std::string label;
  std::vector<CupFacts> cups;
  bool extraTimeRecorded = true;     // the record has extra-time columns
  bool stagesNamed = false;          // a stage of the competition's name leads some 回戦
  std::vector<std::string> leftOut;  // competitions of the record the file leaves out
  bool yearOnLines = false;          // every match line ends with its calendar year
  int cancelled = 0;                 // matches of the record called off and left out
};

// The season's competitions in the order the cup file lists them, championship first,
// each with its matches in the record's order: from the year's record, and the
// Emperor's Cup from its own file. The seasons first shipped list their competitions in
// a table and leave the play-offs out; the others take every competition of the record
// that is this program's. Throws std::runtime_error naming the row of a score, kick-off
// or date that cannot be read, of a competition the converter does not know, or when the
// record's competitions are not those the season's table lists.
CupSeasonFacts LoadCupFacts(const std::filesystem::path& inputDir, const RecordSeasonKey& key);

// The season's play-offs from the year's record, in the order it lists them, also where
// the season's cup file leaves them out.
std::vector<CupFacts> LoadPlayOffs(const std::filesystem::path& inputDir, const RecordSeasonKey& key);
