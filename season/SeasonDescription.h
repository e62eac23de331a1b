// SPDX-License-Identifier: GPL-3.0-or-later
// What a season is made of, as its description file states it: its key, its span of
// match days, whether toto was played on it, its league competitions in menu order
// (each with its files' code, display name, size and rules) and its place zones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "season/SeasonKey.h"

enum class ZoneKind { kChampion, kPromoted, kPlayoff, kReplacement, kRelegated };

// What each result earns its club.
struct PointRules {
  int win = 3;  // in 90 minutes
  int extraTimeWin = 2;
  int draw = 1;
  int penaltyWin = 0;
  int penaltyLoss = 0;
  int loss = 0;
  bool operator==(const PointRules&) const = default;
};

enum class TieBreak { kPoints, kWins, kGoalDifference, kGoalsFor };

// How a table is counted and ordered. Where the order has no kPoints the era had no
// points: the table orders by wins first.
struct StandingRules {
  PointRules points;
  std::vector<TieBreak> order{TieBreak::kPoints, TieBreak::kGoalDifference, TieBreak::kGoalsFor};
  bool HasPoints() const;
  bool operator==(const StandingRules&) const = default;
};

struct CompetitionDescription {
  std::string code;     // names the files: "J11" → 2001J11Team.txt
  std::string display;  // in titles: "J11st", "J1"
  std::string league;   // "J1", "J2", "J3", "J2J3"
  int clubs = 0;
  int rounds = 0;
  int matchesPerRound = 0;
  bool rests = false;  // a club sits out each round
  StandingRules rules;
  bool extraTime = false;
  bool penalties = false;
  std::string yearTable;  // the year table this is a stage of ("J1"); empty for none
  bool operator==(const CompetitionDescription&) const = default;
};

// Places fromPlace..toPlace (1-based) of a competition's or year table's standings.
struct ZoneDescription {
  std::string code;
  ZoneKind kind = ZoneKind::kChampion;
  int fromPlace = 0;
  int toPlace = 0;
  bool operator==(const ZoneDescription&) const = default;
};

enum class ClubFate { kPromoted, kRelegated, kStayed };

// A club whose fate a play-off decided, or whose place the record cannot explain.
// Texts are the file's Shift-JIS bytes.
struct ClubOutcome {
  std::string code;  // as ZoneDescription
  int place = 0;
  std::string club;
  ClubFate fate = ClubFate::kStayed;
  std::string via;   // the play-off's cup block name; empty for none
  std::string note;  // why, where the record cannot show it
  bool operator==(const ClubOutcome&) const = default;
};

struct SeasonDescription {
  SeasonKey key;
  LocalDate firstDay;
  LocalDate lastDay;
  bool toto = false;
  std::vector<CompetitionDescription> competitions;
  std::vector<ZoneDescription> zones;
  std::vector<ClubOutcome> outcomes;

  std::string Label() const { return key.Label(); }
  int CompetitionCount() const { return static_cast<int>(competitions.size()); }
  // nullptr outside the list.
  const CompetitionDescription* Competition(int comp) const;
  // The index of the competition coded `code` (ASCII, case-insensitive); -1 for none.
  int FindCode(std::string_view code) const;
  // The first competition of `league` ("J1"); -1 for none.
  int FirstOfLeague(std::string_view league) const;
  // The stages of year table `yearTable`, in order.
  std::vector<int> StagesOf(std::string_view yearTable) const;
  // The year tables, each once, in the order of their first stage.
  std::vector<std::string> YearTables() const;
  // The competition whose team list names the clubs of `comp`: the first stage of its
  // year table, else itself.
  int TeamListOf(int comp) const;
  // The competitions that name their clubs in a team list of their own (a year table's
  // first stage stands for the whole table), in order: the divisions of the season.
  std::vector<int> Divisions() const;
  // The competitions whose clubs are those of `division`.
  std::vector<int> CompetitionsOf(int division) const;
  // "J1 1st", "J1 2nd" for a stage; else the display name ("J2", "J3").
  std::string ShortName(int comp) const;
  // The number of places of zone `kind` of `code`; 0 where none is stated.
  int ZonePlaces(std::string_view code, ZoneKind kind) const;
  // The competition's name on the export's command line: the display name in lower
  // case, with a dash after its year table's key or else its league where the display
  // name goes on past it, and no other dash ("j1-1st", "j1", "j3", "j2j3-easta").
  std::string CommandCode(int comp) const;
  // "j1-year".
  static std::string YearTableCode(std::string_view yearTable);
  // Every competition's code and every year table's (after its last stage), in order.
  std::vector<std::string> CommandCodes() const;
  // The competition named `code` (ASCII, case-insensitive); -1 for none.
  int FindCommandCode(std::string_view code) const;
  // The year table named `code` ("j1-year"); empty for none.
  std::string FindYearTableCode(std::string_view code) const;
  bool operator==(const SeasonDescription&) const = default;
};

// 2001 as the program has always shown it, for a base folder without its description.
const SeasonDescription& BuiltInSeason2001();
