// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/SeasonRecords.h"

#include <algorithm>
#include <stdexcept>

#include "record/RecordDay.h"

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// J1 played two stages in these seasons, one table in the others.
constexpr int kTwoStageSeasons[] = {1993, 1994, 1995, 1997, 1998, 1999, 2000,
                                    2001, 2002, 2003, 2004, 2015, 2016};
// The seasons first shipped, whose files stay as they were then.
constexpr int kShippedSeasons[] = {1999, 2000, 2001, 2002, 2003, 2004, 2015, 2016};
constexpr int kFirstSeason = 1993;
constexpr int kLastYearSeason = 2025;  // the last season of one calendar year
// J3 from 2014; the two-stage seasons 2015 and 2016 are still shipped without it.
constexpr int kFirstJ3Season = 2014;
// Two seasons share this year, "2026" and "2026-27"; code that must tell them apart compares stem
// and label.
constexpr int kSpecialSeason = 2026;

bool Among(const auto& years, int year) {
  return std::ranges::find(years, year) != std::end(years);
}

// Seasons in which a level match went to a V-goal extra time (J1, J2); in every other
// season a draw after 90 minutes stood.
struct ExtraTimeRule {
  int year;
  bool j1;
  bool j2;
};
constexpr ExtraTimeRule kExtraTime[] = {
    {1999, true, true}, {2000, true, true}, {2001, true, true}, {2002, true, false}};

// A league other than J1 takes the J2 column: 2002 gives true for J1 and false for J2. Years after
// the table give false.
bool HadExtraTime(int year, bool j1) {
  if (year < 1999) return true;  // V-goal, then penalties
  for (const ExtraTimeRule& rule : kExtraTime) {
    if (rule.year == year) return j1 ? rule.j1 : rule.j2;
  }
  return false;
}

// Points of the eras (the record's notes): 1993-1994 no points, clubs ranked by wins;
// 1995-1996 3 for every win and 1 for a penalty loss; 1997-1998 3 in 90 minutes, 2 by
// a V-goal, 1 on penalties; then 3-2-1 with extra time, 3-1-0 without.
void SetPoints(int year, CompetitionFacts& facts) {
  // The values follow the order of CompetitionFacts::points, and the array holds six. An era
  // without a branch below keeps the defaults, 3-1-0.
  auto set = [&](std::initializer_list<int> points) { std::ranges::copy(points, facts.points); };
  if (year <= 1994) {
    set({0, 0, 0, 0, 0, 0});
    // With all points 0 the table would be level, so wins lead the ranking in place of points.
    facts.tieBreak = "wins,gd,gf";
  } else if (year <= 1996) {
    set({3, 3, 0, 3, 1, 0});
  } else if (year <= 1998) {
    set({3, 2, 0, 1, 0, 0});
  } else if (facts.extraTime) {
    set({3, 2, 1, 0, 0, 0});
  }
}

// Builds the names and rules of a league's table from year, league and stage. The league (1 to 3)
// and stage (0 to 2) index the tables below unchecked. For 2004, league 1, stage 2 the display is
// "J12nd", the record label "Ｊ１ ２ｎｄ" and the file "2004B_allmatch_result-J1.csv".
CompetitionFacts Competition(int year, const std::string& key, int league, int stage) {
  static const char* const kStageTitles[] = {"", " 1stステージ", " 2ndステージ"};
  static const char* const kStageLabels[] = {"", " １ｓｔ", " ２ｎｄ"};
  static const char* const kFirstStageLabels[] = {"", " サントリー", " ＮＩＣＯＳ"};
  static const char* const kStageDisplays[] = {"", "1st", "2nd"};
  static const char* const kLeagueLabels[] = {"", "Ｊ１", "Ｊ２", "Ｊ３"};
  static const char* const kStageFiles[] = {"", "A", "B"};
  const std::string name = "J" + std::to_string(league);
  CompetitionFacts facts;
  facts.fileKey = key;
  facts.display = name + kStageDisplays[stage];
  facts.title = name + kStageTitles[stage];
  // Up to 1995 the stages have names of their own in the label; a single table has the league's
  // name alone.
  facts.recordLabel =
      std::string(kLeagueLabels[league]) + (year <= 1995 ? kFirstStageLabels : kStageLabels)[stage];
  facts.sourceFile =
      std::to_string(year) + kStageFiles[stage] + "_allmatch_result-" + name + ".csv";
  facts.leagueName = facts.teamsKey = name;
  facts.league = league;
  facts.stage = stage;
  facts.extraTime = HadExtraTime(year, league == 1);
  facts.shootOuts = year < 1999;
  // Must follow extraTime, which SetPoints reads: J1 of 2002 gets 3-2-1, J2 of that year keeps
  // 3-1-0.
  SetPoints(year, facts);
  return facts;
}

// A group of the 2026 special season: no extra time, penalties after a level 90 minutes.
CompetitionFacts SpecialGroup(const std::string& code, const std::string& display,
                              const std::string& file, int league) {
  CompetitionFacts facts;
  // The group's code also keys its clubs, while the tables of Competition use the league's name.
  // recordLabel stays empty, as 2026 has no year's record.
  facts.fileKey = facts.teamsKey = code;
  facts.display = facts.title = display;
  facts.sourceFile = file;
  facts.leagueName = league == 1 ? "J1" : "J2J3";
  facts.league = league;
  facts.shootOuts = true;
  // 3 for a win in 90 minutes, 2 for one on penalties, 1 for a loss on penalties. The extra-time
  // value has no use here, since extraTime stays false.
  std::ranges::copy(std::initializer_list<int>{3, 3, 0, 2, 1, 0}, facts.points);
  return facts;
}

// The season's competitions in menu order, before their rounds are read.
std::vector<CompetitionFacts> Describe(const RecordSeasonKey& key) {
  const int year = key.year;
  std::vector<CompetitionFacts> comps;
  // Must come before the test for kSpecialSeason: this season has the year 2026 too and would be
  // taken for the special groups.
  if (key.stem != key.label) {  // the autumn-spring season: 20 clubs in each league
    for (int league = 1; league <= 3; ++league) {
      CompetitionFacts comp = Competition(year, "J" + std::to_string(league), league, 0);
      // Competition would name the file "2026_allmatch_result-J1.csv" from the year, so the name
      // is replaced.
      comp.sourceFile = "26-27_allmatch_result-" + comp.leagueName + ".csv";
      comps.push_back(std::move(comp));
    }
    return comps;
  }
  if (year == kSpecialSeason) {
    comps.push_back(SpecialGroup("J1E", "J1EAST", "2026East_allmatch_result-J1.csv", 1));
    comps.push_back(SpecialGroup("J1W", "J1WEST", "2026West_allmatch_result-J1.csv", 1));
    struct Group {
      const char* code;
      const char* display;
      const char* file;
    };
    const Group kGroups[] = {{"J23EA", "J2J3EAST-A", "2026EastA_allmatch_result-J2.csv"},
                             {"J23EB", "J2J3EAST-B", "2026EastB_allmatch_result-J2.csv"},
                             {"J23WA", "J2J3WEST-A", "2026WestA_allmatch_result-J2.csv"},
                             {"J23WB", "J2J3WEST-B", "2026WestB_allmatch_result-J2.csv"}};
    for (const Group& group : kGroups) {
      comps.push_back(SpecialGroup(group.code, group.display, group.file, 2));
    }
    return comps;
  }
  // The stages have their own file keys and records but share the teams key "J1".
  if (Among(kTwoStageSeasons, year)) {
    comps.push_back(Competition(year, "J11", 1, 1));
    comps.push_back(Competition(year, "J12", 1, 2));
  } else {
    comps.push_back(Competition(year, "J1", 1, 0));
  }
  if (year < 1999) return comps;  // J2 from 1999
  comps.push_back(Competition(year, "J2", 2, 0));
  // 2014 and the years from 2017 have J3; 2015 and 2016 are two-stage seasons and end with J2.
  if (year >= kFirstJ3Season && !Among(kTwoStageSeasons, year)) {
    comps.push_back(Competition(year, "J3", 3, 0));
  }
  return comps;
}

}  // namespace

// comp.clubs must be filled first; DescribeRecordSeason leaves it empty. The record is checked
// before comp is changed, and the rounds are returned, not stored in comp. Weekday, weather,
// referee and toto numbers are not in the record and keep their defaults.
std::vector<RoundFacts> ConvertRounds(const CompetitionRecord& record, CompetitionFacts& comp,
                                      bool fixtures) {
  std::vector<std::string> clubs;
  for (const ClubFacts& club : comp.clubs) clubs.push_back(club.name);
  CheckRoundRobin(record, clubs);
  comp.matchesPerRound = record.matchesPerRound;
  std::vector<RoundFacts> rounds;
  for (const RecordRound& round : record.rounds) {
    RoundFacts& facts = rounds.emplace_back(RoundFacts{round.roundNo, 0, {}});
    for (const RecordMatch& m : round.matches) {
      // Only the season being played has fixtures still to come.
      if (!m.played && !fixtures) {
        Fail(record.name + ": a match of round " + std::to_string(round.roundNo) +
             " has no result");
      }
      MatchFact match;
      match.year = m.year;
      match.month = m.month;
      match.day = m.day;
      // The record marks an open kick-off with -1, the data files with 0.
      match.hour = std::max(m.hour, 0);
      match.minute = std::max(m.minute, 0);
      match.stadium = m.stadium;
      match.home = m.home;
      match.away = m.away;
      match.played = m.played;
      match.homeGoals = m.homeGoals;
      match.awayGoals = m.awayGoals;
      // A played match keeps -1 for an unknown attendance, so that it can still be told from a
      // real 0; ComputeWeekdays turns it into 0.
      match.attendance = m.played ? m.attendance : 0;
      // The record does not give the V-goal minute, so extra time counts as its full 120. Decision
      // in LeagueFileTexts.cpp relies on such matches having more than 90.
      match.minutes = !m.played ? 0 : m.extraTime ? 120 : 90;
      match.shootOut = m.shootOut;
      match.homePenalties = m.homePenalties;
      match.awayPenalties = m.awayPenalties;
      facts.matches.push_back(std::move(match));
    }
  }
  return rounds;
}

// Works on comp.rounds, so the result of ConvertRounds must be stored there first. A match without
// a date has month 0 and keeps its weekday, as WeekdayOf needs a real date.
void ComputeWeekdays(CompetitionFacts& comp) {
  for (RoundFacts& round : comp.rounds) {
    for (MatchFact& match : round.matches) {
      if (match.month != 0) match.weekday = WeekdayOf(match.year, match.month, match.day);
      match.attendance = std::max(match.attendance, 0);
    }
  }
}

std::vector<RecordSeasonKey> ConvertedSeasons() {
  std::vector<RecordSeasonKey> keys;
  for (int year = kFirstSeason; year <= kSpecialSeason; ++year) {
    keys.push_back({year, std::to_string(year), std::to_string(year)});
  }
  // The last key repeats the year 2026. Its label has a slash, which a file name cannot hold, so
  // the stem differs; that difference also marks the season elsewhere.
  keys.push_back({kSpecialSeason, "2026-27", "2026/27"});
  return keys;
}

// Tests the upper end alone; years before the first season are refused by DescribeRecordSeason.
bool HasYearRecord(int year) { return year <= kLastYearSeason; }

SeasonFacts DescribeRecordSeason(const RecordSeasonKey& key) {
  const int year = key.year;
  if (year < kFirstSeason || year > kSpecialSeason) Fail("no such season: " + key.label);
  SeasonFacts season;
  season.year = year;
  season.stem = key.stem;
  season.label = key.label;
  season.shipped = Among(kShippedSeasons, year);
  // Shoot-outs were held up to 1998 and in 2026; 2026/27 has the same year and needs the match's
  // year on each line.
  season.longLines = year < 1999 || year >= kSpecialSeason;
  season.competitions = Describe(key);
  return season;
}
