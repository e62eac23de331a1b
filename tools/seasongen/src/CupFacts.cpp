// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupFacts.h"

#include <cstdio>
#include <stdexcept>

#include "Csv.h"

namespace {

const char* const kCompetitions[] = {"チャンピオンシップ", "ＹＮＣ", "ゼロックススーパーカップ",
                                     "オールスター", "ドリームマッチ"};

[[noreturn]] void Fail(const CsvTable& table, int row, const std::string& what) {
  throw std::runtime_error(table.Path().filename().string() + " row " + std::to_string(row + 1) +
                           ": " + what);
}

// "2-1" or "0-0(PK1-3)".
void ReadScore(const CsvTable& table, int row, CupMatchFact& match) {
  const std::string& text = table.Field(row, "スコア");
  char tail = 0;
  const int read = std::sscanf(text.c_str(), "%d-%d(PK%d-%d%c", &match.homeGoals, &match.awayGoals,
                               &match.homePenalties, &match.awayPenalties, &tail);
  if (read != 2 && !(read == 5 && tail == ')' && text.back() == ')')) {
    Fail(table, row, "not a score: '" + text + "'");
  }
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

// "03/03(土)" and "14:30"; a holiday's "(日・祝)" keeps the day of the week alone.
void ReadDate(const CsvTable& table, int row, CupMatchFact& match) {
  const std::string& date = table.Field(row, "試合日");
  const std::size_t open = date.find('(');
  const std::size_t close = date.find(')');
  if (std::sscanf(date.c_str(), "%d/%d", &match.month, &match.day) != 2 ||
      open == std::string::npos || close == std::string::npos || close < open) {
    Fail(table, row, "not a date: '" + date + "'");
  }
  const std::string days = date.substr(open + 1, close - open - 1);
  match.weekday = days.substr(0, days.find("・"));
  if (std::sscanf(table.Field(row, "K/O時刻").c_str(), "%d:%d", &match.hour, &match.minute) != 2) {
    Fail(table, row, "no kick-off time");
  }
}

}  // namespace

std::vector<CupFacts> LoadCupFacts(const std::filesystem::path& yearRecord) {
  const CsvTable table(yearRecord);
  std::vector<CupFacts> cups;
  for (const char* name : kCompetitions) {
    CupFacts cup{name, {}};
    for (int row = 0; row < table.RowCount(); ++row) {
      if (table.Field(row, "大会") != name) continue;
      CupMatchFact match;
      match.stage = table.Field(row, "節");
      ReadDate(table, row, match);
      match.home = table.Field(row, "ホーム");
      match.away = table.Field(row, "アウェイ");
      match.stadium = table.Field(row, "スタジアム");
      match.attendance = table.IntField(row, "入場者数");
      ReadScore(table, row, match);
      cup.matches.push_back(std::move(match));
    }
    if (cup.matches.empty()) throw std::runtime_error(yearRecord.string() + " has no " + name);
    cups.push_back(std::move(cup));
  }
  return cups;
}
