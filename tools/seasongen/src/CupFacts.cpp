// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupFacts.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "SeasonFacts.h"
#include "record/CsvTable.h"
#include "record/RecordDay.h"

namespace {

// Reads a season's cup matches from CSV records and groups them by competition. LoadCupFacts sends
// each row of the year's record through BlockOf, which picks the competition, and ReadMatch, which
// reads the match; cups with files of their own come through ReadCupRecord. For a year listed in
// kSeasonCups it then compares the cups found with the list, and last it drops the empty ones.
// LoadPlayOffs takes the same path for play-off rows alone. The values are single bits, so one
// unsigned holds a season's set; several competitions share kPlayOff.
enum Block : unsigned {
  kChampionship = 1,
  kLeagueCup = 2,
  kSuperCup = 4,
  kAllStar = 8,
  kDream = 16,
  kEmperorsCup = 32,
  kPlayOff = 64,
  kPostSeasonCup = 128
};

// A cup file block and every name the records give that competition over the years.
struct Competition {
  // Also the key by which cupNamed and LoadPlayOffs find a block, so it must be unique in the
  // table.
  const char* name;
  const char* title;
  Block block;
  // Compared whole with the first part of the 大会 field. An empty list matches no row, so such a
  // cup gets its matches only from its own file.
  std::vector<const char*> recordNames;
};

// LoadCupFacts builds season.cups in this order and uses one index for both, so the order here is
// also the order of the cups it returns.
const Competition kCompetitions[] = {
    {"チャンピオンシップ",
     "チャンピオンシップ",
     kChampionship,
     {"チャンピオンシップ", "明治安田チャンピオンシップ"}},
    {"ＹＮＣ", "ＹＮＣ (リーグカップ)", kLeagueCup, {"ＹＮＣ", "ＹＬＣ"}},
    {"ゼロックススーパーカップ",
     "スーパーカップ",
     kSuperCup,
     {"ゼロックススーパーカップ", "ＦＵＪＩ　ＸＥＲＯＸ　ＳＵＰＥＲ　ＣＵＰ",
      "ＦＵＪＩＦＩＬＭ　ＳＵＰＥＲ　ＣＵＰ"}},
    {"オールスター", "オールスター", kAllStar, {"オールスター"}},
    {"ドリームマッチ", "ドリームマッチ", kDream, {"ドリームマッチ"}},
    {"サントリーカップ", "サントリーカップ", kPostSeasonCup, {"サントリーカップ"}},
    // Not in the year's record: read from its own file.
    {"天皇杯", "天皇杯", kEmperorsCup, {}},
    {"Ｊ１参入", "Ｊ１参入決定戦", kPlayOff, {"Ｊ１参入"}},
    {"Ｊ１・Ｊ２入替", "Ｊ１・Ｊ２入替戦", kPlayOff, {"Ｊ１・Ｊ２入替"}},
    {"Ｊ１昇格ＰＯ", "Ｊ１昇格プレーオフ", kPlayOff, {"Ｊ１昇格ＰＯ"}},
    {"Ｊ１参入ＰＯ", "Ｊ１参入プレーオフ", kPlayOff, {"Ｊ１参入ＰＯ"}},
    {"Ｊ２昇格ＰＯ", "Ｊ２昇格プレーオフ", kPlayOff, {"Ｊ２昇格ＰＯ"}},
    {"Ｊ２・ＪＦＬ入替", "Ｊ２・ＪＦＬ入替戦", kPlayOff, {"Ｊ２・ＪＦＬ入替"}},
    {"Ｊ２・Ｊ３入替", "Ｊ２・Ｊ３入替戦", kPlayOff, {"Ｊ２・Ｊ３入替"}},
    {"Ｊ３・ＪＦＬ入替", "Ｊ３・ＪＦＬ入替戦", kPlayOff, {"Ｊ３・ＪＦＬ入替"}},
    // The placement rounds of the 2026 special season, from their own files.
    {"J1PO", "J1 順位決定戦", kPlayOff, {}},
    {"J2J3PO", "J2・J3 順位決定戦", kPlayOff, {}}};

// Competitions of the records that are not this program's: the league itself (its own
// files), the reserve, youth and elite leagues and the friendlies. The seasons first
// shipped also leave out J3 and the play-offs.
const char* const kLeague[] = {"Ｊ１", "Ｊ２", "Ｊ３"};
// A name found neither here, nor in kLeague, nor among the recordNames makes BlockOf throw, so a
// new competition stops the load until it is put in one of the lists.
const char* const kNotOurs[] = {
    "サテライトリーグ", "ＪＯＭＯ　ＣＵＰ", "スペシャルマッチ", "明治安田ワールドチャレンジ",
    "Ｊ育成マッチデー", "Ｊエリートリーグ", "Ｊユースリーグ",   "Ｊユースカップ",
    "ＪＩＹＣ",         "その他国際試合"};

// The blocks each first-shipped season's record holds: no championship where one club
// won both stages (2002, 2003), no all-star or dream match in the later seasons.
struct SeasonCups {
  int year;
  // Block bits joined by OR. Both directions are checked: a listed cup must have matches and an
  // unlisted one must have none.
  unsigned blocks;
};
// The bits 1 + 2 + 4 + 8 + 16 = 31. kPostSeasonCup is not among them, so a サントリーカップ match in a
// listed year is an error.
constexpr unsigned kAll = kChampionship | kLeagueCup | kSuperCup | kAllStar | kDream;
constexpr SeasonCups kSeasonCups[] = {{1999, kAll},
                                      {2000, kAll},
                                      {2001, kAll},
                                      {2002, kLeagueCup | kSuperCup | kAllStar},
                                      {2003, kLeagueCup | kSuperCup | kAllStar},
                                      {2004, kChampionship | kLeagueCup | kSuperCup | kAllStar},
                                      {2015, kChampionship | kLeagueCup | kSuperCup},
                                      {2016, kChampionship | kLeagueCup | kSuperCup}};

// The pointer doubles as a flag: nullptr means an unlisted year, for which LoadCupFacts keeps the
// play-offs, reads the separate cup files and makes no check against the list.
const SeasonCups* ShippedSeason(int year) {
  for (const SeasonCups& season : kSeasonCups) {
    if (season.year == year) return &season;
  }
  return nullptr;
}

// Rows count from 0 in the code and from 1 in the message.
[[noreturn]] void Fail(const CsvTable& table, int row, const std::string& what) {
  throw std::runtime_error(table.Path().filename().string() + " row " + std::to_string(row + 1) +
                           ": " + what);
}

bool Contains(const auto& names, const std::string& name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// "2-1", "0-0(PK1-3)" or "1-1 (PK4-5)", and nothing after it.
void ReadScore(const CsvTable& table, int row, CupMatchFact& match) {
  const std::string& text = table.Field(row, "スコア");
  int used = 0;
  int shootOut = 0;
  // %n stores how many bytes were read and does not add to the result, so two numbers give 2.
  const bool score =
      std::sscanf(text.c_str(), "%d-%d%n", &match.homeGoals, &match.awayGoals, &used) == 2;
  // Goes on where the score ended; the blank in the format matches no space as well as one.
  // "0-0(PK1-3)" gives used 3 and shootOut 7, together its 10 bytes. Without the closing bracket
  // shootOut stays 0 and the length test below refuses the text.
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
  // Both fields are filled or both are empty; one alone is an error, not a zero.
  if (homeExtra.empty() != awayExtra.empty()) Fail(table, row, "half an extra-time score");
  match.extraTime = !homeExtra.empty();
  if (match.extraTime) {
    match.homeExtraGoals = table.IntField(row, "home_score_ex");
    match.awayExtraGoals = table.IntField(row, "away_score_ex");
  }
  // The score includes the goals of extra time: 2-1 with 1-0 in extra time stood at 1-1 before it.
  // More extra-time goals than goals therefore cannot be right.
  if (match.homeExtraGoals > match.homeGoals || match.awayExtraGoals > match.awayGoals) {
    Fail(table, row, "more extra-time goals than goals");
  }
}

CupMatchFact ReadMatch(const CsvTable& table, int row, const std::string& part, int seasonYear) {
  CupMatchFact match;
  const std::string& round = table.Field(row, "節");
  // A group or knockout stage named with the competition ("ＹＮＣ 予選Ａグループ") leads
  // the round: "予選Ａグループ 第１節".
  match.stage = part.empty() || round.empty() ? part + round : part + " " + round;
  RecordDay day = ReadRecordDay(table, row);
  match.year = CalendarYear(day, seasonYear);
  match.month = day.month;
  match.day = day.day;
  // Moved out only now, because CalendarYear above still takes the whole day.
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
// "決勝トーナメント"); nullptr for a competition that is not this program's, which is
// added to `leftOut` unless it is the league itself.
const Competition* BlockOf(const CsvTable& table, int row, bool shipped, std::string& part,
                           std::vector<std::string>& leftOut) {
  const std::string& text = table.Field(row, "大会");
  const std::size_t space = text.find(' ');
  const std::string head = text.substr(0, space);
  part = space == std::string::npos ? "" : text.substr(space + 1);
  for (const Competition& competition : kCompetitions) {
    if (!Contains(competition.recordNames, head)) continue;
    // In a listed year a play-off is treated like a competition that is not ours: its name is
    // noted once in `leftOut` and the row is skipped.
    if (!shipped || competition.block != kPlayOff) return &competition;
    if (!Contains(leftOut, head)) leftOut.push_back(head);
    return nullptr;
  }
  // Ｊ３ counts as left out, and is noted so, only in listed years; in the others it is league like
  // Ｊ１ and Ｊ２ and is skipped without a note.
  const bool oldJ3 = shipped && head == "Ｊ３";
  if (Contains(kLeague, head) && !oldJ3) return nullptr;
  if (!Contains(kNotOurs, head) && !oldJ3) Fail(table, row, "unknown competition '" + text + "'");
  if (!Contains(leftOut, head)) leftOut.push_back(head);
  return nullptr;
}

// A cup of its own competition file (the Emperor's Cup, the 2026 placement rounds):
// full dates, no attendance; the leg of a two-legged tie follows its round.
std::vector<CupMatchFact> ReadCupRecord(const CsvTable& table) {
  std::vector<CupMatchFact> matches;
  // The column is optional, so it is looked up once here and Field is not asked for it when it is
  // absent.
  const bool legs = table.HasColumn("leg");
  for (int row = 0; row < table.RowCount(); ++row) {
    CupMatchFact match;
    match.stage = table.Field(row, "round");
    if (legs && !table.Field(row, "leg").empty()) {
      // Leg "2" adds " 第2戦" to the round.
      match.stage += " 第" + table.Field(row, "leg") + "戦";
    }
    const std::string& date = table.Field(row, "match_date");
    if (std::sscanf(date.c_str(), "%4d/%2d/%2d", &match.year, &match.month, &match.day) != 3) {
      Fail(table, row, "not a date: '" + date + "'");
    }
    match.weekday = WeekdayOf(match.year, match.month, match.day);
    if (std::sscanf(table.Field(row, "start_time").c_str(), "%d:%d", &match.hour, &match.minute) !=
        2) {
      Fail(table, row, "no kick-off time");
    }
    match.home = table.Field(row, "home_team");
    match.away = table.Field(row, "away_team");
    match.stadium = table.Field(row, "stadium");
    match.homeGoals = table.IntField(row, "home_goal");
    match.awayGoals = table.IntField(row, "away_goal");
    // The home field alone decides whether there was extra time; when it is filled, both sides are
    // read as numbers. The shoot-out below works the same way.
    match.extraTime = !table.Field(row, "home_score_ex").empty();
    if (match.extraTime) {
      match.homeExtraGoals = table.IntField(row, "home_score_ex");
      match.awayExtraGoals = table.IntField(row, "away_score_ex");
    }
    if (!table.Field(row, "home_pk_score").empty()) {
      match.homePenalties = table.IntField(row, "home_pk_score");
      match.awayPenalties = table.IntField(row, "away_pk_score");
    }
    matches.push_back(std::move(match));
  }
  return matches;
}

}  // namespace

CupSeasonFacts LoadCupFacts(const std::filesystem::path& inputDir, const RecordSeasonKey& key) {
  const int year = key.year;
  const SeasonCups* shipped = ShippedSeason(year);
  const std::filesystem::path record = YearRecord(inputDir, year);
  CupSeasonFacts season{year, key.label, {}, true, false, {}};
  season.yearOnLines = !shipped;
  // One block for each competition, empty or not, so that a position in kCompetitions is also one
  // in season.cups until the empty ones are erased.
  for (const Competition& competition : kCompetitions) {
    season.cups.push_back({competition.name, competition.title, {}, {}});
  }
  // `name` must be one of kCompetitions, as the three names used below are: the search result is
  // used without a test for the end.
  auto cupNamed = [&](const std::string& name) -> CupFacts& {
    return *std::find_if(season.cups.begin(), season.cups.end(),
                         [&](const CupFacts& c) { return c.name == name; });
  };
  // The autumn-spring season's record holds its league fixtures alone.
  if (key.stem == key.label) {
    // A missing record is no error at this point, but in a listed year the check further down then
    // throws for the first cup it expects.
    if (std::filesystem::exists(record)) {
      const CsvTable table(record);
      season.extraTimeRecorded = table.HasColumn("home_score_ex");
      for (int row = 0; row < table.RowCount(); ++row) {
        std::string part;
        const Competition* competition = BlockOf(table, row, shipped, part, season.leftOut);
        if (!competition) continue;
        // A match called off has no result to show.
        if (table.Field(row, "スコア") == "中止") {
          // Counts only matches of this program's competitions, since BlockOf has already turned
          // the others away. The test must precede ReadMatch, where "中止" would fail as a score.
          ++season.cancelled;
          continue;
        }
        // The pointer's distance from the start of the table is the index of the block.
        CupFacts& cup = season.cups[competition - kCompetitions];
        const std::string& text = table.Field(row, "大会");
        const std::string head = text.substr(0, text.find(' '));
        // Keeps the names this record really uses, each once and in order of appearance.
        if (!Contains(cup.recordNames, head)) cup.recordNames.push_back(head);
        season.stagesNamed = season.stagesNamed || !part.empty();
        cup.matches.push_back(ReadMatch(table, row, part, year));
      }
    }
    // The year is part of the prefix, so 2026 and a suffix make "2026_allmatch_result-J1PO.csv" in
    // the record's folder.
    const std::string prefix = (record.parent_path() / std::to_string(year)).string();
    for (const auto& [suffix, name] : {std::pair{"_allmatch_result-EmperorsCup.csv", "天皇杯"},
                                       {"_allmatch_result-J1PO.csv", "J1PO"},
                                       {"_allmatch_result-J2J3PO.csv", "J2J3PO"}}) {
      const std::filesystem::path file = prefix + suffix;
      // Listed years do not read these files, even where they exist; for the others a missing file
      // just leaves the cup empty.
      if (shipped || !std::filesystem::exists(file)) continue;
      CupFacts& cup = cupNamed(name);
      cup.matches = ReadCupRecord(CsvTable(file));
      cup.recordNames = {cup.name};
    }
  }
  for (std::size_t k = 0; shipped && k < season.cups.size(); ++k) {
    const bool listed = (shipped->blocks & kCompetitions[k].block) != 0;
    // True in both wrong cases: listed but empty, or unlisted but filled. For 2002 the blocks are
    // 2 + 4 + 8 = 14, without bit 1, so a single championship match there throws "has an
    // unlisted".
    if (season.cups[k].matches.empty() == listed) {
      throw std::runtime_error(record.string() + (listed ? " has no " : " has an unlisted ") +
                               season.cups[k].name);
    }
  }
  // Has to follow the check, which pairs cups and kCompetitions by index; erasing moves the later
  // cups forward.
  std::erase_if(season.cups, [](const CupFacts& cup) { return cup.matches.empty(); });
  return season;
}

std::vector<CupFacts> LoadPlayOffs(const std::filesystem::path& inputDir, const RecordSeasonKey& key) {
  std::vector<CupFacts> blocks;
  const std::filesystem::path record = YearRecord(inputDir, key.year);
  // A season whose stem differs from its label, or one without a record, gives an empty list and
  // no error.
  if (key.stem != key.label || !std::filesystem::exists(record)) return blocks;
  const CsvTable table(record);
  // BlockOf needs the list, but nothing reads it here.
  std::vector<std::string> leftOut;
  for (int row = 0; row < table.RowCount(); ++row) {
    std::string part;
    // Passing false for `shipped` makes BlockOf return the play-offs of listed years too, which
    // LoadCupFacts leaves out.
    const Competition* competition = BlockOf(table, row, false, part, leftOut);
    if (!competition || competition->block != kPlayOff || table.Field(row, "スコア") == "中止") {
      continue;
    }
    auto block = std::ranges::find(blocks, competition->name, &CupFacts::name);
    if (block == blocks.end()) {
      // A block is made at its first match, so the blocks follow the order of the rows and none is
      // empty. The iterator is taken anew because inserting can move the vector's elements.
      block = blocks.insert(blocks.end(), {competition->name, competition->title, {}, {}});
    }
    block->matches.push_back(ReadMatch(table, row, part, key.year));
  }
  return blocks;
}
