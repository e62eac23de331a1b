// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeasonFacts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "record/CompetitionRecord.h"
#include "record/CsvTable.h"
#include "record/RecordDay.h"

namespace {

namespace fs = std::filesystem;

// Loads a season's league facts from the CSV files under the input folder and checks them against
// each other. For each competition LoadSeasonFacts reads the clubs, then the match record, then
// sets the weekdays; the 2001 details and the home grounds follow once all rounds are filled.
// Where a year's record exists, TakeWeekdays takes the weekdays from it and demands that both
// sources agree on each match; otherwise they are computed. A disagreement goes to Fail, which
// throws, so no partly checked season is returned.
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// The table counts rows from 0, the messages from 1.
std::string Where(const CsvTable& table, int row) {
  return table.Path().filename().string() + " row " + std::to_string(row + 1) + ": ";
}

// "2001/03/10" or "2001-03-10".
Date ParseDate(const std::string& text) {
  Date date;
  // The %*c takes whatever separator stands there, so both forms pass. The length test refuses
  // trailing text, which sscanf would ignore. Month and day are not checked for range.
  if (text.size() != 10 ||
      std::sscanf(text.c_str(), "%4d%*c%2d%*c%2d", &date.year, &date.month, &date.day) != 3) {
    Fail("not a date: '" + text + "'");
  }
  return date;
}

fs::path RecordFolder(const fs::path& facts) { return facts / "all-seasons"; }

// The 2025 competition files name three grounds by their new names where the year's
// record keeps the old ones.
bool SameStadium(const std::string& match, const std::string& year) {
  // Each pair holds the competition file's name, then the name in the year's record. The pairs
  // work in that direction only, and for whichever season is loaded.
  static const std::pair<const char*, const char*> kRenamed[] = {
      {"メルスタ", "カシマ"}, {"県立丸亀", "ピカスタ"}, {"沖縄県陸", "タピスタ"}};
  return match == year || std::ranges::any_of(kRenamed, [&](const auto& names) {
           return match == names.first && year == names.second;
         });
}

// Builds the key that pairs a match with its row in the year's record, as in
// "label|03/10|home|away". Both sides must use this function, and the club names must be spelt
// alike in both records.
std::string RecordKey(const std::string& label, int month, int day, const std::string& home,
                      const std::string& away) {
  char date[8];
  // The remainders hold each number to two digits, so the date fits the buffer.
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
    // A second row with the same date and clubs would replace the first.
    rows[key] = {row, std::move(day)};
  }
  for (RoundFacts& round : comp.rounds) {
    for (MatchFact& match : round.matches) {
      const std::string key =
          RecordKey(comp.recordLabel, match.month, match.day, match.home, match.away);
      const auto found = rows.find(key);
      // Each match needs its row; rows that no match asks for are not looked at.
      if (found == rows.end()) Fail(year.Path().filename().string() + " lacks " + key);
      const int row = found->second.first;
      char score[48], kickOff[16];
      std::snprintf(score, sizeof score, "%d-%d", match.homeGoals, match.awayGoals);
      // Appended to the goals: 1-1 with 4-2 on penalties becomes "1-1(PK4-2)", the form the
      // recorded score has once its spaces are erased below.
      if (match.shootOut) {
        std::snprintf(score + std::strlen(score), sizeof score - std::strlen(score), "(PK%d-%d)",
                      match.homePenalties % 100, match.awayPenalties % 100);
      }
      // A shoot-out is written "1-1(PK4-2)" or "1-1 (PK4-2)".
      std::string recordScore = year.Field(row, "スコア");
      std::erase(recordScore, ' ');
      std::snprintf(kickOff, sizeof kickOff, "%02d:%02d", match.hour % 100, match.minute % 100);
      const int crowd = year.WholeField(row, "入場者数");
      // A negative attendance stands for one the match record did not give. It is filled in before
      // the comparison, which then holds for it by itself; an attendance that was given must equal
      // the year's record.
      if (match.attendance < 0) match.attendance = crowd;
      if (recordScore != score || year.Field(row, "K/O時刻") != kickOff ||
          !SameStadium(match.stadium, year.Field(row, "スタジアム")) || crowd != match.attendance) {
        Fail(Where(year, row) + "disagrees with " + comp.sourceFile + " on " + key);
      }
      match.weekday = found->second.second.weekday;
      // Both records could share a wrong date, so the recorded weekday is also tested against the
      // calendar.
      if (match.weekday != WeekdayOf(match.year, match.month, match.day)) {
        Fail(Where(year, row) + "weekday does not fit the date");
      }
    }
  }
}

// Referee, weather and V-goal minute where a public record gives them.
void TakeDetails(const CsvTable& details, int row, CompetitionFacts& comp) {
  const int roundNo = details.IntField(row, "round");
  const Date date = ParseDate(details.Field(row, "date"));
  // Rounds are numbered from 1 and index the vector below, so the range has to be checked first.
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
      // A V-goal ends extra time at once, so the match must be loaded with the full 120 minutes
      // and have a winner, and the goal must fall in minutes 91 to 120.
      if (match.minutes != 120 || match.homeGoals == match.awayGoals || minute <= 90 ||
          minute > 120) {
        Fail(Where(details, row) + "V-goal minute for a match without a V-goal");
      }
      // The match now ends at the goal, for example at 98 instead of 120. The value stays above
      // 90, so FinalTable still counts an extra-time win.
      match.minutes = minute;
    }
    return;
  }
  Fail(Where(details, row) + "matches no match of the record");
}

// Keeps the order of teams.csv, which FinalTable falls back on for rows level on every tie-break.
// No matching row gives an empty list, not an error.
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
          // Runs at a stadium's first use only: the first stadium gets -1, the second -2, so the
          // larger value is the earlier one.
          if (use.matches++ == 0) use.first = --order;
          use.attendance += match.attendance;
        }
      }
    }
    // Tuples compare from the left: 10 matches beat 9 whatever the crowds, and the order of first
    // use decides only when matches and attendance are both equal.
    auto rank = [](const Use& use) { return std::tuple(use.matches, use.attendance, use.first); };
    const auto best =
        std::ranges::max_element(uses, {}, [&](const auto& entry) { return rank(entry.second); });
    // A club without a home match in the lists has no uses, and its home ground is left as it was.
    if (best != uses.end()) club.homeGround = best->first;
  }
}

// Relies on the order of season.competitions: the J1 stages at 0 and 1, J2 at 2. The stage is
// checked because it becomes the index.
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

fs::path YearRecord(const fs::path& inputDir, int year) {
  return RecordFolder(inputDir / "facts") / (std::to_string(year) + ".csv");
}

SeasonFacts LoadSeasonFacts(const fs::path& inputDir, const RecordSeasonKey& key) {
  const int year = key.year;
  SeasonFacts season = DescribeRecordSeason(key);
  const fs::path facts = inputDir / "facts";
  const fs::path records = RecordFolder(facts);
  const CsvTable teams(inputDir / "teams.csv");
  const bool yearRecorded = HasYearRecord(year);
  // Read once for all competitions; while it stays empty, the weekdays are computed instead.
  std::optional<CsvTable> yearRecord;
  if (yearRecorded) yearRecord.emplace(YearRecord(inputDir, year));
  for (CompetitionFacts& competition : season.competitions) {
    competition.clubs = ReadClubs(teams, key.stem, competition.teamsKey);
    const CompetitionRecord record = ReadCompetitionRecord(
        records / competition.sourceFile, {competition.extraTime, competition.shootOuts});
    // The rounds must be in place before the weekdays, which are looked up or computed from each
    // match's date.
    competition.rounds = ConvertRounds(record, competition, key.stem != key.label);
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
      // Home matches of both stages are counted together, so stage 2 must stand right after stage
      // 1 in the list, with its rounds already loaded.
      SetHomeGrounds(comp.clubs, {&comp, &season.competitions[k + 1]});
    } else if (comp.stage == 2) {
      // Replaces the stage's own list with the finished one of stage 1, whose home grounds the
      // pass before has set.
      comp.clubs = season.competitions[k - 1].clubs;
    } else {
      SetHomeGrounds(comp.clubs, {&comp});
    }
  }
  return season;
}
