// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupFacts.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Csv.h"
#include "RecordDay.h"

namespace {

enum Block : unsigned {
  kChampionship = 1,
  kLeagueCup = 2,
  kSuperCup = 4,
  kAllStar = 8,
  kDream = 16
};

// A cup file block and every name the records give that competition over the years.
struct Competition {
  const char* name;
  const char* title;
  Block block;
  std::vector<const char*> recordNames;
};

const Competition kCompetitions[] = {
    {"チャンピオンシップ",
     "チャンピオンシップ",
     kChampionship,
     {"チャンピオンシップ", "明治安田チャンピオンシップ"}},
    {"ＹＮＣ", "ＹＮＣ (リーグカップ)", kLeagueCup, {"ＹＮＣ", "ＹＬＣ"}},
    {"ゼロックススーパーカップ",
     "スーパーカップ",
     kSuperCup,
     {"ゼロックススーパーカップ", "ＦＵＪＩ　ＸＥＲＯＸ　ＳＵＰＥＲ　ＣＵＰ"}},
    {"オールスター", "オールスター", kAllStar, {"オールスター"}},
    {"ドリームマッチ", "ドリームマッチ", kDream, {"ドリームマッチ"}}};

// Competitions of the records that are not this program's: the league itself (its own
// files), the reserve league, J3 and the promotion and relegation play-offs.
const char* const kLeague[] = {"Ｊ１", "Ｊ２"};
const char* const kNotOurs[] = {"サテライトリーグ", "Ｊ３", "Ｊ１昇格ＰＯ", "Ｊ１・Ｊ２入替",
                                "Ｊ２・Ｊ３入替"};

// The blocks each season's record holds: no championship where one club won both
// stages (2002, 2003), no all-star or dream match in the later seasons.
struct SeasonCups {
  int year;
  unsigned blocks;
};
constexpr unsigned kAll = kChampionship | kLeagueCup | kSuperCup | kAllStar | kDream;
constexpr SeasonCups kSeasonCups[] = {{1999, kAll},
                                      {2000, kAll},
                                      {2001, kAll},
                                      {2002, kLeagueCup | kSuperCup | kAllStar},
                                      {2003, kLeagueCup | kSuperCup | kAllStar},
                                      {2004, kChampionship | kLeagueCup | kSuperCup | kAllStar},
                                      {2015, kChampionship | kLeagueCup | kSuperCup},
                                      {2016, kChampionship | kLeagueCup | kSuperCup}};

[[noreturn]] void Fail(const CsvTable& table, int row, const std::string& what) {
  throw std::runtime_error(table.Path().filename().string() + " row " + std::to_string(row + 1) +
                           ": " + what);
}

unsigned SeasonBlocks(int year) {
  for (const SeasonCups& season : kSeasonCups) {
    if (season.year == year) return season.blocks;
  }
  throw std::runtime_error("no cup table for " + std::to_string(year));
}

bool Contains(const auto& names, const std::string& name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// "2-1", "0-0(PK1-3)" or "1-1 (PK4-5)", and nothing after it.
void ReadScore(const CsvTable& table, int row, CupMatchFact& match) {
  const std::string& text = table.Field(row, "スコア");
  int used = 0;
  int shootOut = 0;
  const bool score =
      std::sscanf(text.c_str(), "%d-%d%n", &match.homeGoals, &match.awayGoals, &used) == 2;
  const bool penalties =
      score && std::sscanf(text.c_str() + used, " (PK%d-%d)%n", &match.homePenalties,
                           &match.awayPenalties, &shootOut) == 2;
  if (!score || used + shootOut != static_cast<int>(text.size())) {
    Fail(table, row, "not a score: '" + text + "'");
  }
  if (!penalties) match.homePenalties = match.awayPenalties = 0;
  // Records of seasons without extra time in the league have no extra-time columns.
  if (!table.HasColumn("home_score_ex")) return;
  const std::string& homeExtra = table.Field(row, "home_score_ex");
  const std::string& awayExtra = table.Field(row, "away_score_ex");
  if (homeExtra.empty() != awayExtra.empty()) Fail(table, row, "half an extra-time score");
  match.extraTime = !homeExtra.empty();
  if (match.extraTime) {
    match.homeExtraGoals = table.IntField(row, "home_score_ex");
    match.awayExtraGoals = table.IntField(row, "away_score_ex");
  }
  if (match.homeExtraGoals > match.homeGoals || match.awayExtraGoals > match.awayGoals) {
    Fail(table, row, "more extra-time goals than goals");
  }
}

CupMatchFact ReadMatch(const CsvTable& table, int row, const std::string& part) {
  CupMatchFact match;
  const std::string& round = table.Field(row, "節");
  // A group or knockout stage named with the competition ("ＹＮＣ 予選Ａグループ") leads
  // the round: "予選Ａグループ 第１節".
  match.stage = part.empty() || round.empty() ? part + round : part + " " + round;
  RecordDay day = ReadRecordDay(table, row);
  match.month = day.month;
  match.day = day.day;
  match.weekday = std::move(day.weekday);
  if (std::sscanf(table.Field(row, "K/O時刻").c_str(), "%d:%d", &match.hour, &match.minute) != 2) {
    Fail(table, row, "no kick-off time");
  }
  match.home = table.Field(row, "ホーム");
  match.away = table.Field(row, "アウェイ");
  match.stadium = table.Field(row, "スタジアム");
  match.attendance = table.WholeField(row, "入場者数");
  ReadScore(table, row, match);
  return match;
}

// The block of a record's 大会 text ("ＹＮＣ 決勝トーナメント": the league cup, part
// "決勝トーナメント"); nullptr for a competition that is not this program's.
const Competition* BlockOf(const CsvTable& table, int row, std::string& head, std::string& part) {
  const std::string& text = table.Field(row, "大会");
  const std::size_t space = text.find(' ');
  head = text.substr(0, space);
  part = space == std::string::npos ? "" : text.substr(space + 1);
  for (const Competition& competition : kCompetitions) {
    if (Contains(competition.recordNames, head)) return &competition;
  }
  if (!Contains(kLeague, head) && !Contains(kNotOurs, head)) {
    Fail(table, row, "unknown competition '" + text + "'");
  }
  return nullptr;
}

}  // namespace

CupSeasonFacts LoadCupFacts(const std::filesystem::path& yearRecord, int year) {
  const CsvTable table(yearRecord);
  const unsigned blocks = SeasonBlocks(year);
  CupSeasonFacts season{year, {}, table.HasColumn("home_score_ex"), false, {}};
  for (const Competition& competition : kCompetitions) {
    season.cups.push_back({competition.name, competition.title, {}, {}});
  }
  for (int row = 0; row < table.RowCount(); ++row) {
    std::string head, part;
    const Competition* competition = BlockOf(table, row, head, part);
    if (!competition) {
      if (Contains(kNotOurs, head) && !Contains(season.leftOut, head)) {
        season.leftOut.push_back(head);
      }
      continue;
    }
    CupFacts& cup = season.cups[competition - kCompetitions];
    if (!Contains(cup.recordNames, head)) cup.recordNames.push_back(head);
    season.stagesNamed = season.stagesNamed || !part.empty();
    cup.matches.push_back(ReadMatch(table, row, part));
  }
  for (std::size_t k = 0; k < season.cups.size(); ++k) {
    const bool listed = (blocks & kCompetitions[k].block) != 0;
    if (season.cups[k].matches.empty() == listed) {
      throw std::runtime_error(yearRecord.string() + (listed ? " has no " : " has an unlisted ") +
                               season.cups[k].name);
    }
  }
  std::erase_if(season.cups, [](const CupFacts& cup) { return cup.matches.empty(); });
  return season;
}
