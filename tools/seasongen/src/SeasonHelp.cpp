// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeasonHelp.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "record/CsvTable.h"
#include "record/RecordDay.h"
#include "season/Standings.h"

namespace {

namespace fs = std::filesystem;

std::string Format(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// The final table best-first, counted by the program's own rules; level rows share the
// better place and keep the club list's order.
std::vector<StandingRow> FinalTable(const CompetitionFacts& comp) {
  std::vector<StandingRow> rows;
  for (const ClubFacts& club : comp.clubs) rows.push_back({.name = club.name});
  auto rowOf = [&](const std::string& name) -> StandingRow& {
    return *std::find_if(rows.begin(), rows.end(),
                         [&](const StandingRow& r) { return r.name == name; });
  };
  for (const RoundFacts& round : comp.rounds) {
    for (const MatchFact& m : round.matches) {
      MatchRecord match;
      match.homeGoals = m.homeGoals;
      match.awayGoals = m.awayGoals;
      match.minutes = m.minutes;
      CountResult(match, rowOf(m.home), rowOf(m.away));
    }
  }
  std::vector<int> order;
  RankRows(rows, order);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const StandingRow& a, const StandingRow& b) { return a.rank < b.rank; });
  return rows;
}

std::string DayText(const MatchFact& m) { return Format("%d月%d日", m.month, m.day); }

// The first and the last match day of a competition.
std::string Span(const CompetitionFacts& comp) {
  auto date = [](const MatchFact& m) { return m.month * 100 + m.day; };
  const MatchFact* first = &comp.rounds.front().matches.front();
  const MatchFact* last = first;
  for (const RoundFacts& round : comp.rounds) {
    for (const MatchFact& m : round.matches) {
      if (date(m) < date(*first)) first = &m;
      if (date(m) > date(*last)) last = &m;
    }
  }
  return DayText(*first) + "から" + DayText(*last);
}

// The clubs' names, wrapped to fit the pane, eight a line: the browser makes at most
// ten links of a line.
std::string ClubList(const CompetitionFacts& comp) {
  constexpr int kNamesPerLine = 8;
  std::string text = "  ";
  int column = 2;
  int onLine = 0;
  for (const ClubFacts& club : comp.clubs) {
    const int width = 1 + static_cast<int>(club.name.size() * 2 / 3);  // UTF-8: 3 bytes, 2 columns
    if (column + width > 66 || onLine == kNamesPerLine) {
      text.back() = '\n';
      text += "  ";
      column = 2;
      onLine = 0;
    }
    ++onLine;
    text += club.name + " ";
    column += width;
  }
  text.back() = '\n';
  return text;
}

std::string PointsText(bool extraTime) {
  if (extraTime) {
    return "試合と勝ち点 (Kelvora の数え方)\n"
           "  90分で同点のときは延長戦を行い、先に得点した方が勝ちました\n"
           "  (Vゴール)。\n"
           "\t90分で勝ち\t\t\t\t\t3\n"
           "\t延長戦のVゴールで勝ち\t\t2\n"
           "\t延長戦を終えて引き分け\t\t1\n"
           "\t負け\t\t\t\t\t\t0\n";
  }
  return "試合と勝ち点 (Kelvora の数え方)\n"
         "  延長戦はなく、90分で同点なら引き分けでした。\n"
         "\t勝ち\t\t3\n"
         "\t引き分け\t1\n"
         "\t負け\t\t0\n";
}

// The championship matches of the year's record, or a line that there were none.
std::string ChampionshipText(const fs::path& record) {
  const CsvTable year(record);
  std::string lines;
  for (int row = 0; row < year.RowCount(); ++row) {
    if (year.Field(row, "大会").find("チャンピオンシップ") == std::string::npos) continue;
    const RecordDay date = ReadRecordDay(year, row);
    lines += Format("\t%d月%d日\t", date.month, date.day) + year.Field(row, "ホーム") + " " +
             year.Field(row, "スコア") + " " + year.Field(row, "アウェイ") + "\n";
  }
  if (lines.empty())
    return "チャンピオンシップ\n  この年の記録にチャンピオンシップの試合はありません。\n";
  return "チャンピオンシップ (記録の試合、ホーム スコア アウェイ)\n" + lines + "\n";
}

std::string LeaderText(const char* label, const CompetitionFacts& comp) {
  const StandingRow first = FinalTable(comp).front();
  return Format("\t%s\t", label) + first.name + Format(" (勝点%d)\n", first.points);
}

std::string J1Topic(const fs::path& record, const SeasonFacts& season) {
  const CompetitionFacts& first = season.competitions[0];
  const CompetitionFacts& second = season.competitions[1];
  const int year = season.year;
  const int matches = static_cast<int>(first.rounds.size()) * first.matchesPerRound;
  return Format("[*]\nk1:%dJ1ルール\nk2:%dJ1リーグ\nd:■ %d年 J1リーグ (記録から)\n", year, year,
                year) +
         Format("参加クラブ\n  %zuクラブ。\n", first.clubs.size()) + ClubList(first) +
         "\n日程\n"
         "  1stステージと2ndステージの2ステージ制です。各ステージで全クラブ\n" +
         Format("  と1回ずつ対戦し、全%zu節、1節%d試合、ステージで%d試合。\n", first.rounds.size(),
                first.matchesPerRound, matches) +
         "\t1stステージ\t" + Span(first) + "\n\t2ndステージ\t" + Span(second) + "\n\n" +
         PointsText(first.extraTime) +
         "\n順位の決め方 (Kelvora の順位表)\n"
         "  勝ち点、得失点差、総得点の順に比べます。\n\n"
         "ステージ優勝 (記録から計算)\n" +
         LeaderText("1stステージ", first) + LeaderText("2ndステージ", second) + "\n" +
         ChampionshipText(record) +
         "このほかの規則 (昇格、降格など) は年ごとに変わり、記録にはないため\n"
         "ここでは扱いません。\n";
}

// Clubs that played no home match (the J-22 selection).
std::string AwayOnlyText(const CompetitionFacts& comp) {
  std::string text;
  for (const ClubFacts& club : comp.clubs) {
    if (club.homeGround.empty()) {
      text += "  " + club.name + " はホームの試合がなく、すべてアウェイで戦いました。\n";
    }
  }
  return text;
}

// How a tie is broken: the first-shipped seasons' topics keep their first text.
std::string TieBreakText(bool shipped) {
  return "\n順位の決め方 (Kelvora の順位表)\n"
         "  勝ち点、得失点差、総得点の順に比べます。\n" +
         std::string(shipped ? ""
                             : "  それでも並ぶときの決め方 (フェアプレーポイント、抽選など) は\n"
                               "  記録からわからないため、クラブの一覧の順のままにします。\n");
}

// A one-table league of the season (J2 in a two-stage season, every league after).
std::string LeagueTopic(const SeasonFacts& season, const CompetitionFacts& comp) {
  const int year = season.year;
  const int league = comp.league;
  const bool rest = comp.clubs.size() > static_cast<std::size_t>(2 * comp.matchesPerRound);
  const std::size_t clubs = comp.clubs.size();
  const std::size_t meetings =
      comp.rounds.size() * comp.matchesPerRound / (clubs * (clubs - 1) / 2);
  const std::string label = "J" + std::to_string(league);
  return Format("[*]\nk1:%dJ%dルール\nk2:%dJ%dリーグ\nd:■ %d年 J%dリーグ (記録から)\n", year,
                league, year, league, year, league) +
         Format("参加クラブ\n  %zuクラブ。\n", comp.clubs.size()) + ClubList(comp) +
         AwayOnlyText(comp) + "\n日程\n" +
         Format("  1ステージ制で、全クラブと%zu回ずつ対戦します。\n  全%zu節、1節%d試合。\n",
                meetings, comp.rounds.size(), comp.matchesPerRound) +
         (rest ? "  クラブ数が奇数のため、各節で1クラブが試合を休みます。\n" : "") + "\t" +
         Span(comp) + "\n\n" + PointsText(comp.extraTime) + TieBreakText(season.shipped) +
         "\n最終順位の1位 (記録から計算)\n" + LeaderText(label.c_str(), comp) +
         (season.shipped ? "\nこのほかの規則 (昇格、降格など) は年ごとに変わり、記録にはないため\n"
                           "ここでは扱いません。\n"
                         : "\n昇格と降格の区分はここでは扱いません。入替戦とプレーオフの試合は\n"
                           "この年度のカップ戦の表にあります。\n");
}

std::string SeasonTopics(const fs::path& record, const SeasonFacts& season) {
  std::string text;
  for (const CompetitionFacts& comp : season.competitions) {
    if (comp.stage == 1) text += J1Topic(record, season);
    if (comp.stage == 0) text += LeagueTopic(season, comp);
  }
  return text;
}

std::string ResultLine(const char* label, const StandingRow& row) {
  return Format("  %s %2d位  勝点%3d  %2d勝 %2d分 %2d敗  得点%3d 失点%3d\n", label, row.rank,
                row.points, row.homeWins + row.awayWins, row.homeDraws + row.awayDraws,
                row.homeLosses + row.awayLosses, row.goalsFor, row.goalsAgainst);
}

// A club's part of one season: its places and records in the season's competitions.
void AddClubParts(const SeasonFacts& season, std::map<std::string, std::string>& parts) {
  for (const CompetitionFacts& comp : season.competitions) {
    const std::string label = comp.stage == 1   ? "1stステージ"
                              : comp.stage == 2 ? "2ndステージ"
                                                : "J" + std::to_string(comp.league) + "         ";
    for (const StandingRow& row : FinalTable(comp)) {
      std::string& part = parts[row.name];
      if (comp.stage != 2) part += Format("%d年の成績 (J%d)\n", season.year, comp.league);
      part += ResultLine(label.c_str(), row);
    }
  }
}

// Every season with the rule topics of its leagues, which the browser makes links.
std::string SeasonListTopic(const std::vector<const SeasonFacts*>& seasons) {
  std::string text =
      "[*]\nk1:年度の一覧\nd:■ 年度の一覧: Kelvora が記録を持つ年度\n"
      "年度ごとのリーグのルールの項目です。J1が2ステージ制の年度は、ルールの\n"
      "項目にステージ優勝とチャンピオンシップもあります。\n";
  for (const SeasonFacts* season : seasons) {
    text += Format("  %d年\t", season->year);
    for (const CompetitionFacts& comp : season->competitions) {
      if (comp.stage != 2) text += Format("%dJ%dルール ", season->year, comp.league);
    }
    text.pop_back();
    text += season->competitions.front().stage == 1 ? " (2ステージ制)\n" : "\n";
  }
  return text;
}

}  // namespace

SeasonHelp ComposeSeasonHelp(const fs::path& inputDir, const std::vector<SeasonFacts>& others,
                             const SeasonFacts& season2001) {
  SeasonHelp help;
  help.topics =
      "// 2001年のほかの年度のルールと、2001年に出てこない略称のクラブ。\n"
      "// seasongen が tools/seasongen/facts/all-seasons の記録から作る (手で書かない)。\n";
  std::vector<const SeasonFacts*> all{&season2001};
  for (const SeasonFacts& season : others) all.push_back(&season);
  std::ranges::sort(all, {}, &SeasonFacts::year);
  help.topics += SeasonListTopic(all);
  std::map<std::string, std::string> parts;
  for (const SeasonFacts& season : others) {
    help.topics += SeasonTopics(YearRecord(inputDir, season.year), season);
    AddClubParts(season, parts);
  }
  std::set<std::string> names2001;
  for (const CompetitionFacts& comp : season2001.competitions) {
    for (const ClubFacts& club : comp.clubs) names2001.insert(club.name);
  }
  for (const auto& [name, part] : parts) {
    if (names2001.contains(name)) {
      help.clubParts[name] = "\nほかの年度の成績 (記録から、Kelvora の数え方)\n" + part;
    } else {
      help.topics += "[*]\nk1:" + name + "\nd:■ " + name + "\n" +
                     "記録でこの略称が使われた年度の成績です (Kelvora の数え方)。\n" + part;
    }
  }
  return help;
}
