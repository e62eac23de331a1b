// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeasonFacts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <stdexcept>

#include "record/CompetitionRecord.h"
#include "record/CsvTable.h"
#include "record/RecordDay.h"

namespace {

namespace fs = std::filesystem;

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

std::string Where(const CsvTable& table, int row) {
  return table.Path().filename().string() + " row " + std::to_string(row + 1) + ": ";
}

// "2001/03/10" or "2001-03-10".
Date ParseDate(const std::string& text) {
  Date date;
  if (text.size() != 10 ||
      std::sscanf(text.c_str(), "%4d%*c%2d%*c%2d", &date.year, &date.month, &date.day) != 3) {
    Fail("not a date: '" + text + "'");
  }
  return date;
}

fs::path RecordFolder(const fs::path& facts) { return facts / "all-seasons"; }

// J1 played two stages in these seasons, one table in the others.
constexpr int kTwoStageSeasons[] = {1993, 1994, 1995, 1997, 1998, 1999, 2000,
                                    2001, 2002, 2003, 2004, 2015, 2016};
// The seasons first shipped, whose files stay as they were then.
constexpr int kShippedSeasons[] = {1999, 2000, 2001, 2002, 2003, 2004, 2015, 2016};
constexpr int kFirstSeason = 1993;
constexpr int kLastYearSeason = 2025;  // the last season of one calendar year
// J3 from 2014; the two-stage seasons 2015 and 2016 are still shipped without it.
constexpr int kFirstJ3Season = 2014;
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
  auto set = [&](std::initializer_list<int> points) { std::ranges::copy(points, facts.points); };
  if (year <= 1994) {
    set({0, 0, 0, 0, 0, 0});
    facts.tieBreak = "wins,gd,gf";
  } else if (year <= 1996) {
    set({3, 3, 0, 3, 1, 0});
  } else if (year <= 1998) {
    set({3, 2, 0, 1, 0, 0});
  } else if (facts.extraTime) {
    set({3, 2, 1, 0, 0, 0});
  }
}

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
  facts.recordLabel =
      std::string(kLeagueLabels[league]) + (year <= 1995 ? kFirstStageLabels : kStageLabels)[stage];
  facts.sourceFile =
      std::to_string(year) + kStageFiles[stage] + "_allmatch_result-" + name + ".csv";
  facts.leagueName = facts.teamsKey = name;
  facts.league = league;
  facts.stage = stage;
  facts.extraTime = HadExtraTime(year, league == 1);
  facts.shootOuts = year < 1999;
  SetPoints(year, facts);
  return facts;
}

// A group of the 2026 special season: no extra time, penalties after a level 90 minutes.
CompetitionFacts SpecialGroup(const std::string& code, const std::string& display,
                              const std::string& file, int league) {
  CompetitionFacts facts;
  facts.fileKey = facts.teamsKey = code;
  facts.display = facts.title = display;
  facts.sourceFile = file;
  facts.leagueName = league == 1 ? "J1" : "J2J3";
  facts.league = league;
  facts.shootOuts = true;
  std::ranges::copy(std::initializer_list<int>{3, 3, 0, 2, 1, 0}, facts.points);
  return facts;
}

// The season's competitions in menu order, before their rounds are read.
std::vector<CompetitionFacts> Describe(const SeasonKey& key) {
  const int year = key.year;
  std::vector<CompetitionFacts> comps;
  if (key.stem != key.label) {  // the autumn-spring season: 20 clubs in each league
    for (int league = 1; league <= 3; ++league) {
      CompetitionFacts comp = Competition(year, "J" + std::to_string(league), league, 0);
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
  if (Among(kTwoStageSeasons, year)) {
    comps.push_back(Competition(year, "J11", 1, 1));
    comps.push_back(Competition(year, "J12", 1, 2));
  } else {
    comps.push_back(Competition(year, "J1", 1, 0));
  }
  if (year < 1999) return comps;  // J2 from 1999
  comps.push_back(Competition(year, "J2", 2, 0));
  if (year >= kFirstJ3Season && !Among(kTwoStageSeasons, year)) {
    comps.push_back(Competition(year, "J3", 3, 0));
  }
  return comps;
}

// Rounds of a competition from its match record, in the record's order.
std::vector<RoundFacts> ReadRounds(const fs::path& path, CompetitionFacts& comp, bool fixtures) {
  const CompetitionRecord record = ReadCompetitionRecord(path, {comp.extraTime, comp.shootOuts});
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
      match.hour = std::max(m.hour, 0);
      match.minute = std::max(m.minute, 0);
      match.stadium = m.stadium;
      match.home = m.home;
      match.away = m.away;
      match.played = m.played;
      match.homeGoals = m.homeGoals;
      match.awayGoals = m.awayGoals;
      match.attendance = m.played ? m.attendance : 0;
      match.minutes = !m.played ? 0 : m.extraTime ? 120 : 90;
      match.shootOut = m.shootOut;
      match.homePenalties = m.homePenalties;
      match.awayPenalties = m.awayPenalties;
      facts.matches.push_back(std::move(match));
    }
  }
  return rounds;
}

// The 2025 competition files name three grounds by their new names where the year's
// record keeps the old ones.
bool SameStadium(const std::string& match, const std::string& year) {
  static const std::pair<const char*, const char*> kRenamed[] = {
      {"メルスタ", "カシマ"}, {"県立丸亀", "ピカスタ"}, {"沖縄県陸", "タピスタ"}};
  return match == year || std::ranges::any_of(kRenamed, [&](const auto& names) {
           return match == names.first && year == names.second;
         });
}

std::string RecordKey(const std::string& label, int month, int day, const std::string& home,
                      const std::string& away) {
  char date[8];
  std::snprintf(date, sizeof date, "%02d/%02d", month % 100, day % 100);
  return label + "|" + date + "|" + home + "|" + away;
}

// Weekdays from the year's record, which also has to agree with the match record.
void TakeWeekdays(const CsvTable& year, CompetitionFacts& comp) {
  std::map<std::string, std::pair<int, RecordDay>> rows;
  for (int row = 0; row < year.RowCount(); ++row) {
    // Other competitions' rows may be undated ("未定" of a called-off reserve match).
    if (year.Field(row, "大会") != comp.recordLabel) continue;
    RecordDay day = ReadRecordDay(year, row);
    const std::string key = RecordKey(comp.recordLabel, day.month, day.day,
                                      year.Field(row, "ホーム"), year.Field(row, "アウェイ"));
    rows[key] = {row, std::move(day)};
  }
  for (RoundFacts& round : comp.rounds) {
    for (MatchFact& match : round.matches) {
      const std::string key =
          RecordKey(comp.recordLabel, match.month, match.day, match.home, match.away);
      const auto found = rows.find(key);
      if (found == rows.end()) Fail(year.Path().filename().string() + " lacks " + key);
      const int row = found->second.first;
      char score[48], kickOff[16];
      std::snprintf(score, sizeof score, "%d-%d", match.homeGoals, match.awayGoals);
      if (match.shootOut) {
        std::snprintf(score + std::strlen(score), sizeof score - std::strlen(score), "(PK%d-%d)",
                      match.homePenalties % 100, match.awayPenalties % 100);
      }
      // A shoot-out is written "1-1(PK4-2)" or "1-1 (PK4-2)".
      std::string recordScore = year.Field(row, "スコア");
      std::erase(recordScore, ' ');
      std::snprintf(kickOff, sizeof kickOff, "%02d:%02d", match.hour % 100, match.minute % 100);
      const int crowd = year.WholeField(row, "入場者数");
      if (match.attendance < 0) match.attendance = crowd;
      if (recordScore != score || year.Field(row, "K/O時刻") != kickOff ||
          !SameStadium(match.stadium, year.Field(row, "スタジアム")) || crowd != match.attendance) {
        Fail(Where(year, row) + "disagrees with " + comp.sourceFile + " on " + key);
      }
      match.weekday = found->second.second.weekday;
      if (match.weekday != WeekdayOf(match.year, match.month, match.day)) {
        Fail(Where(year, row) + "weekday does not fit the date");
      }
    }
  }
}

// Weekdays from the dates where no year's record exists (2026, 2026/27).
void ComputeWeekdays(CompetitionFacts& comp) {
  for (RoundFacts& round : comp.rounds) {
    for (MatchFact& match : round.matches) {
      if (match.month != 0) match.weekday = WeekdayOf(match.year, match.month, match.day);
      match.attendance = std::max(match.attendance, 0);
    }
  }
}

// Referee, weather and V-goal minute where a public record gives them.
void TakeDetails(const CsvTable& details, int row, CompetitionFacts& comp) {
  const int roundNo = details.IntField(row, "round");
  const Date date = ParseDate(details.Field(row, "date"));
  if (roundNo < 1 || roundNo > static_cast<int>(comp.rounds.size())) {
    Fail(Where(details, row) + "no such round");
  }
  for (MatchFact& match : comp.rounds[roundNo - 1].matches) {
    if (match.month != date.month || match.day != date.day ||
        match.home != details.Field(row, "home") || match.away != details.Field(row, "away")) {
      continue;
    }
    match.referee = details.Field(row, "referee");
    match.weather = details.Field(row, "weather");
    if (!details.Field(row, "vgoal_minute").empty()) {
      const int minute = details.IntField(row, "vgoal_minute");
      if (match.minutes != 120 || match.homeGoals == match.awayGoals || minute <= 90 ||
          minute > 120) {
        Fail(Where(details, row) + "V-goal minute for a match without a V-goal");
      }
      match.minutes = minute;
    }
    return;
  }
  Fail(Where(details, row) + "matches no match of the record");
}

std::vector<ClubFacts> ReadClubs(const CsvTable& teams, const std::string& stem,
                                 const std::string& division) {
  std::vector<ClubFacts> clubs;
  for (int row = 0; row < teams.RowCount(); ++row) {
    if (teams.Field(row, "season") == stem && teams.Field(row, "competition") == division) {
      clubs.push_back({teams.Field(row, "name"), {}});
    }
  }
  return clubs;
}

// A club's home ground: the stadium of most of its home matches in the given lists; of
// stadiums used equally often, the one with the larger total attendance, then (where no
// attendance is known, as in 2026) the one it played at first.
void SetHomeGrounds(std::vector<ClubFacts>& clubs,
                    const std::vector<const CompetitionFacts*>& comps) {
  for (ClubFacts& club : clubs) {
    struct Use {
      int matches = 0;
      long long attendance = 0;
      int first = 0;  // the order of its first use, counted down so that earlier is more
    };
    std::map<std::string, Use> uses;
    int order = 0;
    for (const CompetitionFacts* comp : comps) {
      for (const RoundFacts& round : comp->rounds) {
        for (const MatchFact& match : round.matches) {
          if (match.home != club.name) continue;
          Use& use = uses[match.stadium];
          if (use.matches++ == 0) use.first = --order;
          use.attendance += match.attendance;
        }
      }
    }
    auto rank = [](const Use& use) { return std::tuple(use.matches, use.attendance, use.first); };
    const auto best = std::ranges::max_element(
        uses, {}, [&](const auto& entry) { return rank(entry.second); });
    if (best != uses.end()) club.homeGround = best->first;
  }
}

void TakeDetailFiles(const fs::path& facts, SeasonFacts& season) {
  const CsvTable j1Details(facts / "j1-details.csv");
  for (int row = 0; row < j1Details.RowCount(); ++row) {
    const int stage = j1Details.IntField(row, "stage");
    if (stage != 1 && stage != 2) Fail(Where(j1Details, row) + "no such stage");
    TakeDetails(j1Details, row, season.competitions[stage - 1]);
  }
  const CsvTable j2Details(facts / "j2-details.csv");
  for (int row = 0; row < j2Details.RowCount(); ++row) {
    TakeDetails(j2Details, row, season.competitions[2]);
  }
}

}  // namespace

std::vector<SeasonKey> ConvertedSeasons() {
  std::vector<SeasonKey> keys;
  for (int year = kFirstSeason; year <= kSpecialSeason; ++year) {
    keys.push_back({year, std::to_string(year), std::to_string(year)});
  }
  keys.push_back({kSpecialSeason, "2026-27", "2026/27"});
  return keys;
}

fs::path YearRecord(const fs::path& inputDir, int year) {
  return RecordFolder(inputDir / "facts") / (std::to_string(year) + ".csv");
}

SeasonFacts LoadSeasonFacts(const fs::path& inputDir, const SeasonKey& key) {
  const int year = key.year;
  if (year < kFirstSeason || year > kSpecialSeason) Fail("no such season: " + key.label);
  const fs::path facts = inputDir / "facts";
  const fs::path records = RecordFolder(facts);
  const CsvTable teams(inputDir / "teams.csv");
  const bool yearRecorded = year <= kLastYearSeason;
  SeasonFacts season;
  season.year = year;
  season.stem = key.stem;
  season.label = key.label;
  season.shipped = Among(kShippedSeasons, year);
  season.longLines = year < 1999 || year >= kSpecialSeason;
  season.competitions = Describe(key);
  std::optional<CsvTable> yearRecord;
  if (yearRecorded) yearRecord.emplace(YearRecord(inputDir, year));
  for (CompetitionFacts& competition : season.competitions) {
    competition.clubs = ReadClubs(teams, key.stem, competition.teamsKey);
    competition.rounds =
        ReadRounds(records / competition.sourceFile, competition, key.stem != key.label);
    if (yearRecord) {
      TakeWeekdays(*yearRecord, competition);
    } else {
      ComputeWeekdays(competition);
    }
  }
  // Referees, weather and V-goal minutes are known for 2001 only.
  if (year == 2001) TakeDetailFiles(facts, season);
  for (std::size_t k = 0; k < season.competitions.size(); ++k) {
    CompetitionFacts& comp = season.competitions[k];
    // The two stages of a year share their clubs' home grounds.
    if (comp.stage == 1) {
      SetHomeGrounds(comp.clubs, {&comp, &season.competitions[k + 1]});
    } else if (comp.stage == 2) {
      comp.clubs = season.competitions[k - 1].clubs;
    } else {
      SetHomeGrounds(comp.clubs, {&comp});
    }
  }
  return season;
}
