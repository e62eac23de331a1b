// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeasonFacts.h"

#include <algorithm>
#include <cstdio>
#include <map>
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
constexpr int kTwoStageSeasons[] = {1999, 2000, 2001, 2002, 2003, 2004, 2015, 2016};
constexpr int kFirstSeason = 1999;
constexpr int kLastSeason = 2025;
// J3 from 2014; the two-stage seasons 2015 and 2016 are still shipped without it.
constexpr int kFirstJ3Season = 2014;

bool TwoStage(int year) {
  return std::ranges::find(kTwoStageSeasons, year) != std::end(kTwoStageSeasons);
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
  for (const ExtraTimeRule& rule : kExtraTime) {
    if (rule.year == year) return j1 ? rule.j1 : rule.j2;
  }
  return false;
}

CompetitionFacts Competition(int year, const std::string& key, int league, int stage) {
  static const char* const kStageTitles[] = {"", " 1stステージ", " 2ndステージ"};
  static const char* const kStageLabels[] = {"", " １ｓｔ", " ２ｎｄ"};
  static const char* const kStageDisplays[] = {"", "1st", "2nd"};
  static const char* const kLeagueLabels[] = {"", "Ｊ１", "Ｊ２", "Ｊ３"};
  static const char* const kStageFiles[] = {"", "A", "B"};
  const std::string name = "J" + std::to_string(league);
  CompetitionFacts facts;
  facts.fileKey = key;
  facts.display = name + kStageDisplays[stage];
  facts.title = name + kStageTitles[stage];
  facts.recordLabel = std::string(kLeagueLabels[league]) + kStageLabels[stage];
  facts.sourceFile =
      std::to_string(year) + kStageFiles[stage] + "_allmatch_result-" + name + ".csv";
  facts.league = league;
  facts.stage = stage;
  facts.extraTime = HadExtraTime(year, league == 1);
  return facts;
}

// The season's competitions in menu order, before their rounds are read.
std::vector<CompetitionFacts> Describe(int year) {
  std::vector<CompetitionFacts> comps;
  if (TwoStage(year)) {
    comps.push_back(Competition(year, "J11", 1, 1));
    comps.push_back(Competition(year, "J12", 1, 2));
  } else {
    comps.push_back(Competition(year, "J1", 1, 0));
  }
  comps.push_back(Competition(year, "J2", 2, 0));
  if (year >= kFirstJ3Season && !TwoStage(year)) comps.push_back(Competition(year, "J3", 3, 0));
  return comps;
}

// Rounds of a competition from its match record, in the record's order.
std::vector<RoundFacts> ReadRounds(const fs::path& path, CompetitionFacts& comp) {
  const CompetitionRecord record = ReadCompetitionRecord(path, {comp.extraTime, false});
  std::vector<std::string> clubs;
  for (const ClubFacts& club : comp.clubs) clubs.push_back(club.name);
  CheckRoundRobin(record, clubs);
  comp.matchesPerRound = record.matchesPerRound;
  std::vector<RoundFacts> rounds;
  for (const RecordRound& round : record.rounds) {
    RoundFacts& facts = rounds.emplace_back(RoundFacts{round.roundNo, 0, {}});
    for (const RecordMatch& m : round.matches) {
      if (!m.played)
        Fail(record.name + ": a match of round " + std::to_string(round.roundNo) +
             " has no result");
      MatchFact match;
      match.month = m.month;
      match.day = m.day;
      match.hour = m.hour;
      match.minute = m.minute;
      match.stadium = m.stadium;
      match.home = m.home;
      match.away = m.away;
      match.homeGoals = m.homeGoals;
      match.awayGoals = m.awayGoals;
      match.attendance = m.attendance;
      match.minutes = m.extraTime ? 120 : 90;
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
void TakeWeekdays(const CsvTable& year, int seasonYear, CompetitionFacts& comp) {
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
      char score[32], kickOff[16];
      std::snprintf(score, sizeof score, "%d-%d", match.homeGoals, match.awayGoals);
      std::snprintf(kickOff, sizeof kickOff, "%02d:%02d", match.hour % 100, match.minute % 100);
      const int crowd = year.WholeField(row, "入場者数");
      if (match.attendance < 0) match.attendance = crowd;
      if (year.Field(row, "スコア") != score || year.Field(row, "K/O時刻") != kickOff ||
          !SameStadium(match.stadium, year.Field(row, "スタジアム")) || crowd != match.attendance) {
        Fail(Where(year, row) + "disagrees with " + comp.sourceFile + " on " + key);
      }
      match.weekday = found->second.second.weekday;
      if (match.weekday != WeekdayOf(seasonYear, match.month, match.day)) {
        Fail(Where(year, row) + "weekday does not fit the date");
      }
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

std::vector<ClubFacts> ReadClubs(const CsvTable& teams, int year, const std::string& division) {
  std::vector<ClubFacts> clubs;
  for (int row = 0; row < teams.RowCount(); ++row) {
    if (teams.IntField(row, "season") == year && teams.Field(row, "competition") == division) {
      clubs.push_back({teams.Field(row, "name"), {}});
    }
  }
  return clubs;
}

// A club's home ground: the stadium of most of its home matches in the given lists; of
// stadiums used equally often, the one with the larger total attendance.
void SetHomeGrounds(std::vector<ClubFacts>& clubs,
                    const std::vector<const CompetitionFacts*>& comps) {
  for (ClubFacts& club : clubs) {
    std::map<std::string, std::pair<int, long long>> uses;  // matches, attendance
    for (const CompetitionFacts* comp : comps) {
      for (const RoundFacts& round : comp->rounds) {
        for (const MatchFact& match : round.matches) {
          if (match.home != club.name) continue;
          ++uses[match.stadium].first;
          uses[match.stadium].second += match.attendance;
        }
      }
    }
    std::pair<int, long long> best{0, 0};
    bool tie = false;
    for (const auto& [stadium, use] : uses) {
      if (use > best) {
        best = use;
        club.homeGround = stadium;
        tie = false;
      } else if (use == best) {
        tie = true;
      }
    }
    if (tie) Fail("no single home ground for " + club.name);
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

std::vector<int> ConvertedSeasons() {
  std::vector<int> years;
  for (int year = kFirstSeason; year <= kLastSeason; ++year) years.push_back(year);
  return years;
}

fs::path YearRecord(const fs::path& inputDir, int year) {
  return RecordFolder(inputDir / "facts") / (std::to_string(year) + ".csv");
}

SeasonFacts LoadSeasonFacts(const fs::path& inputDir, int year) {
  if (year < kFirstSeason || year > kLastSeason) Fail("no such season: " + std::to_string(year));
  const fs::path facts = inputDir / "facts";
  const fs::path records = RecordFolder(facts);
  const CsvTable teams(inputDir / "teams.csv");
  const CsvTable yearRecord(YearRecord(inputDir, year));
  SeasonFacts season;
  season.year = year;
  season.shipped = TwoStage(year);
  season.competitions = Describe(year);
  for (CompetitionFacts& competition : season.competitions) {
    competition.clubs = ReadClubs(teams, year, "J" + std::to_string(competition.league));
    competition.rounds = ReadRounds(records / competition.sourceFile, competition);
    TakeWeekdays(yearRecord, year, competition);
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
