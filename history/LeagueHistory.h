// SPDX-License-Identifier: GPL-3.0-or-later
// Every season of the record read once for the cross-season views: each club's league
// season as its season's own table ends it, and every league and cup match played, with
// the clubs under their latest names (see ClubLineage).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/ClubLineage.h"
#include "platform/Platform.h"
#include "season/SeasonDescription.h"
#include "season/SeasonRecords.h"

class CSeasonData;

// How far a club went in one cup of a season.
struct CupRun {
  std::string competition;  // the cup file's block name (Shift-JIS)
  std::string stage;        // the stage of its last match there
  bool final = false;       // it played the block's deciding match
  bool won = false;         // and won it
};

// A club's league season.
struct ClubSeason {
  SeasonKey season;
  std::string club;                // the latest name
  std::string league;              // "J1", "J2", "J3" (a mixed group's club under its own league)
  std::string command;             // its name on the export's command line ("j1-year", "j3")
  std::string table;               // the table's display name ("J1", "J1EAST")
  bool yearTable = false;          // a year table: its stages added up
  bool points = true;              // the era gave points (none in 1993-1994)
  int clubs = 0;                   // in that table
  StandingRow row;                 // its final row: name as the season spells it, rank its place
  std::vector<ZoneKind> outcomes;  // the zones its place is in
  bool champion = false;           // the season's champion of its table
  bool complete = false;           // the season was over by the counting day
  int homeMatches = 0;
  int64_t averageCrowd = 0;
  std::vector<CupRun> cups;

  int32_t Wins() const { return row.homeWins + row.awayWins; }
  int32_t Draws() const { return row.homeDraws + row.awayDraws; }
  int32_t Losses() const { return row.homeLosses + row.awayLosses; }
};

// A league or cup match played.
struct Meeting {
  SeasonKey season;
  LocalDate date;
  bool league = false;
  int comp = -1;            // a league match's competition in its season
  std::string competition;  // the competition's display name, or the cup's block name (Shift-JIS)
  std::string command;      // a league match's competition on the export's command line
  std::string compLeague;   // the competition's league ("J1", "J2J3"); empty for a cup
  std::string stage;        // a cup match's stage
  int roundNo = 0;          // a league match's round
  std::string home;         // clubs, latest names
  std::string away;
  std::string homeName;  // as the season spells them
  std::string awayName;
  int32_t homeGoals = 0;
  int32_t awayGoals = 0;
  int32_t homePenalties = 0;
  int32_t awayPenalties = 0;
  bool extraTime = false;  // decided in extra time
  int32_t attendance = 0;
  std::string stadium;
};

class CLeagueHistory {
 public:
  // The seasons of `stores`, oldest first; a season whose league has no counted match
  // (fixtures only) adds its clubs' leagues but no season lines.
  CLeagueHistory(const std::vector<const CSeasonData*>& stores, ClubLineage lineage);

  // By season, then table by table in the season's order, each best first.
  const std::vector<ClubSeason>& Seasons() const { return m_seasons; }
  // League and cup matches, by date (file order among equals).
  const std::vector<Meeting>& Meetings() const { return m_meetings; }
  // Every club with a league season, in byte order of the latest name.
  const std::vector<std::string>& Clubs() const { return m_clubs; }
  const ClubLineage& Lineage() const { return m_lineage; }
  // The club any season's name stands for, with the find bar's folding.
  std::optional<std::string> FindClub(std::string_view name) const;
  // The league `club` played `season` in; empty when it played in none.
  std::string LeagueOf(const SeasonKey& season, std::string_view club) const;
  // The league a match counts in: its competition's, or for a mixed group the home
  // club's; empty for a cup match.
  std::string LeagueOf(const Meeting& match) const;

 private:
  void AddSeason(const CSeasonData& store);
  void AddTable(const CSeasonData& store, int scope, int division, bool counted);
  void AddMatches(const CSeasonData& store);
  void AddCups(const CSeasonData& store);
  void ResolveMixedLeagues();

  ClubLineage m_lineage;
  std::vector<ClubSeason> m_seasons;
  std::vector<ClubSeason> m_fixturesOnly;  // clubs of seasons not begun, for their leagues
  std::vector<Meeting> m_meetings;
  std::vector<std::string> m_clubs;
};
