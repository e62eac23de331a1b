// SPDX-License-Identifier: GPL-3.0-or-later
// The season description file: the season's label, span and toto, then its league
// competitions in menu order with their rules, and the place zones the data states.
#pragma once

#include <string>
#include <vector>

struct CompetitionRules {
  std::string code;     // names the files: "J11", "J1", "J1E"
  std::string display;  // in titles: "J11st", "J1", "J1EAST"
  std::string league;   // "J1", "J2", "J3", "J2J3"
  int clubs = 0;
  int rounds = 0;
  int matchesPerRound = 0;
  bool rests = false;
  // Win in 90 minutes, win in extra time, draw, win on penalties, loss on penalties, loss.
  int points[6] = {3, 3, 1, 0, 0, 0};
  bool extraTime = false;
  bool penalties = false;
  std::string tieBreak = "points,gd,gf";
  std::string yearTable;  // the year table a stage belongs to ("J1"), empty otherwise
};

struct PlaceZone {
  std::string code;  // a competition code or a year table key
  std::string kind;  // champion, promoted, playoff, replacement, relegated
  int fromPlace = 0;
  int toPlace = 0;
};

// A club whose fate a play-off decided, or whose place the record cannot explain.
struct ClubOutcome {
  std::string code;  // as PlaceZone
  int place = 0;
  std::string club;
  std::string fate;  // promoted, relegated, stayed
  std::string via;   // the play-off's cup file block; empty for none
  std::string note;  // why, where the record cannot show it
};

struct SeasonDescription {
  std::string label;  // "2001", "2026/27"
  std::string stem;   // "2001", "2026-27"
  int firstDay = 0;   // YYYYMMDD
  int lastDay = 0;
  bool toto = false;
  std::vector<CompetitionRules> competitions;
  std::vector<PlaceZone> zones;
  std::vector<ClubOutcome> outcomes;
};

// The file's text (UTF-8, LF): its comment header, then the SEASON, COMP, ZONE and OUTCOME
// lines.
std::string SeasonFileText(const SeasonDescription& season);
