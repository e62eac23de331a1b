// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeasonHelp.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "FinalTable.h"
#include "record/CsvTable.h"
#include "record/RecordDay.h"

namespace {

namespace fs = std::filesystem;

// Composes the Japanese help text of the seasons other than 2001. ComposeSeasonHelp writes the
// list of seasons first, then for each season the rule topics, built from small functions that
// each return one section, and collects the clubs' result lines in a map by spelling. That map is
// split at the end: spellings known in 2001 go to clubParts, the rest become topics of their own.
// Lines are wrapped by display columns, not bytes, and topic keys must be spelled alike in the
// list and in the topics, since the links depend on them.
std::string Format(const char* format, auto... values) {
  char buffer[256];
  // Output beyond 255 bytes is cut off, and a Japanese character takes three bytes, so long
  // passages are joined with + and only short pieces are formatted here. Strings must be passed as
  // c_str().
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// Columns of a UTF-8 text in the help pane: a character of three bytes takes two.
int Columns(const std::string& text) {
  int columns = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Only lead bytes count; the continuation bytes 0x80 to 0xBF add nothing. "J1リーグ" gives 2 + 3
    // * 2 = 8.
    if (byte < 0x80) ++columns;
    if (byte >= 0xE0) columns += 2;
  }
  return columns;
}

std::string DayText(const MatchFact& m) { return Format("%d月%d日", m.month, m.day); }

// The first and the last match day of a competition.
std::string Span(const CompetitionFacts& comp) {
  // Packs the date into one comparable number: 10 March 2001 becomes 20010310.
  auto date = [](const MatchFact& m) { return (m.year * 100 + m.month) * 100 + m.day; };
  const MatchFact* first = nullptr;
  const MatchFact* last = nullptr;
  for (const RoundFacts& round : comp.rounds) {
    for (const MatchFact& m : round.matches) {
      if (m.month == 0) continue;  // no date yet
      if (!first || date(m) < date(*first)) first = &m;
      if (!last || date(m) > date(*last)) last = &m;
    }
  }
  // At least one match must have a date by now, since both pointers stay null otherwise. The year
  // is written only when the span crosses into another one.
  const bool twoYears = first->year != last->year;
  auto text = [&](const MatchFact& m) {
    return (twoYears ? Format("%d年", m.year) : std::string()) + DayText(m);
  };
  return text(*first) + "から" + text(*last);
}

// The clubs' names, wrapped to fit the pane, eight a line: the browser makes at most
// ten links of a line.
std::string ClubList(const CompetitionFacts& comp) {
  constexpr int kNamesPerLine = 8;
  std::string text = "  ";
  int column = 2;
  int onLine = 0;
  for (const ClubFacts& club : comp.clubs) {
    // The 1 is the space after the name. Names of three characters take 7 columns, so eight of
    // them end at 58 and the limit of eight breaks the line; names of four take 9, and the eighth
    // would reach 74, so the line breaks after seven.
    const int width = 1 + static_cast<int>(club.name.size() * 2 / 3);  // UTF-8: 3 bytes, 2 columns
    if (column + width > 66 || onLine == kNamesPerLine) {
      // The last character is the space after the previous name; it becomes the line break, so no
      // line ends in a space.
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

// The point values are part of the fixed wording and are not read from the competition's rules.
// RulesPointsText also falls back on this text for competitions without shoot-outs.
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
    // Matches the word anywhere in the competition's name, so longer names that contain it are
    // taken too.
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
  // Tested before the table is built, so a competition still to be played gets a line saying so
  // instead of a leader.
  if (!HasResults(comp)) return Format("\t%s\tまだ試合がありません\n", label);
  const TableRow first = FinalTable(comp).front();
  // Where wins rank the clubs, the points mean nothing to the reader, so the number of wins is
  // shown instead.
  const bool points = comp.tieBreak.starts_with("points");
  return Format("\t%s\t", label) + first.name +
         (points ? Format(" (勝点%d)\n", first.points) : Format(" (%d勝)\n", first.wins));
}

// The points of a season after the first shipped ones, from its rules.
std::string RulesPointsText(const CompetitionFacts& comp) {
  std::string text = "試合と勝ち点 (Kelvora の数え方)\n";
  if (comp.extraTime && comp.shootOuts) {
    text +=
        "  90分で同点のときは延長戦を行い、先に得点した方が勝ちました\n"
        "  (Vゴール)。延長戦でも決まらないときはPK戦で勝敗を決めました。\n"
        "  引き分けはありません。\n";
  } else if (comp.shootOuts) {
    text +=
        "  延長戦はなく、90分で同点のときはPK戦で勝敗を決めました。\n"
        "  引き分けはありません。\n";
  } else {
    // PointsText has its own heading, so the text begun above is dropped rather than extended.
    return PointsText(comp.extraTime);
  }
  if (comp.tieBreak.starts_with("wins")) {
    // Returns before the table of points, which would contradict a ranking by wins.
    return text + "  勝ち点はなく、勝った試合の数で順位を決めました。\n";
  }
  // Indexes are 0 win in 90 minutes, 1 win in extra time, 3 and 4 shoot-out won and lost, 5 loss.
  // Index 2, the draw, is not printed, because only competitions with shoot-outs get this far.
  const int* p = comp.points;
  if (comp.extraTime) {
    text += Format("\t90分で勝ち\t\t\t\t\t%d\n\t延長戦のVゴールで勝ち\t\t%d\n", p[0], p[1]);
  } else {
    text += Format("\t90分で勝ち\t\t\t\t\t%d\n", p[0]);
  }
  return text + Format("\tPK戦で勝ち\t\t\t\t\t%d\n\tPK戦で負け\t\t\t\t\t%d\n", p[3], p[4]) +
         Format("\t負け\t\t\t\t\t\t%d\n", p[5]);
}

std::string CompPointsText(const SeasonFacts& season, const CompetitionFacts& comp) {
  // Shipped seasons keep the fixed wording; the others are described from their own rules.
  return season.shipped ? PointsText(comp.extraTime) : RulesPointsText(comp);
}

// How a tie is broken: the first-shipped seasons' topics keep their first text.
std::string TieBreakText(const SeasonFacts& season, const CompetitionFacts& comp) {
  return std::string("\n順位の決め方 (Kelvora の順位表)\n") +
         (comp.tieBreak.starts_with("wins") ? "  勝利数、得失点差、総得点の順に比べます。\n"
                                            : "  勝ち点、得失点差、総得点の順に比べます。\n") +
         (season.shipped ? ""
                         : "  それでも並ぶときの決め方 (フェアプレーポイント、抽選など) は\n"
                           "  記録からわからないため、クラブの一覧の順のままにします。\n");
}

// A sentence indented two columns, wrapped at 66.
std::string Wrapped(const std::string& sentence) {
  std::string text = "  ";
  int column = 2;
  for (std::size_t k = 0; k < sentence.size();) {
    // Takes in the continuation bytes that follow, so a line break cannot split a character.
    std::size_t length = 1;
    while (k + length < sentence.size() && (sentence[k + length] & 0xC0) == 0x80) ++length;
    const std::string character = sentence.substr(k, length);
    // The indent counts, so a line holds 32 wide characters: 2 + 32 * 2 = 66, and the next one
    // would reach 68.
    if (column + Columns(character) > 66) {
      text += "\n  ";
      column = 2;
    }
    text += character;
    column += Columns(character);
    k += length;
  }
  return text + "\n";
}

// Why clubs of the table `code` were not where their place put them.
std::string NotesText(const SeasonZones& zones, const std::string& code) {
  std::string text;
  for (const ClubOutcome& outcome : zones.outcomes) {
    if (outcome.code == code && !outcome.note.empty()) text += Wrapped(outcome.note);
  }
  // The heading appears only when at least one note belongs to this table.
  return text.empty() ? text : "\n記録にない事情\n" + text;
}

std::string J1Topic(const fs::path& record, const SeasonFacts& season, const SeasonZones& zones) {
  // The two stages must be the first two competitions, in playing order; the stage numbers are not
  // checked here.
  const CompetitionFacts& first = season.competitions[0];
  const CompetitionFacts& second = season.competitions[1];
  const int year = season.year;
  // Matches of one stage: 15 rounds of 8 matches would give 120. The counts are taken from the
  // first stage and the text states them for each stage.
  const int matches = static_cast<int>(first.rounds.size()) * first.matchesPerRound;
  return Format("[*]\nk1:%dJ1ルール\nk2:%dJ1リーグ\nd:■ %d年 J1リーグ (記録から)\n", year, year,
                year) +
         Format("参加クラブ\n  %zuクラブ。\n", first.clubs.size()) + ClubList(first) +
         "\n日程\n"
         "  1stステージと2ndステージの2ステージ制です。各ステージで全クラブ\n" +
         Format("  と1回ずつ対戦し、全%zu節、1節%d試合、ステージで%d試合。\n", first.rounds.size(),
                first.matchesPerRound, matches) +
         "\t1stステージ\t" + Span(first) + "\n\t2ndステージ\t" + Span(second) + "\n\n" +
         CompPointsText(season, first) + TieBreakText(season, first) +
         "\nステージ優勝 (記録から計算)\n" + LeaderText("1stステージ", first) +
         LeaderText("2ndステージ", second) + "\n" + ChampionshipText(record) +
         "このほかの規則 (昇格、降格など) は年ごとに変わり、記録にはないため\n"
         "ここでは扱いません。\n" +
         NotesText(zones, "J1");
}

// Clubs that played no home match (the J-22 selection).
std::string AwayOnlyText(const CompetitionFacts& comp) {
  std::string text;
  for (const ClubFacts& club : comp.clubs) {
    // An empty home ground is the sign that the club had no home match.
    if (club.homeGround.empty()) {
      text += "  " + club.name + " はホームの試合がなく、すべてアウェイで戦いました。\n";
    }
  }
  return text;
}

// "2005年", "2026/27シーズン".
std::string SeasonName(const SeasonFacts& season) {
  return season.label + (season.stem == season.label ? "年" : "シーズン");
}

// A one-table league of the season (J2 in a two-stage season, every league after).
std::string LeagueTopic(const SeasonFacts& season, const CompetitionFacts& comp,
                        const SeasonZones& zones) {
  // A round seats two clubs a match. With 11 clubs and 5 matches, 11 > 10, so one club rests.
  const bool rest = comp.clubs.size() > static_cast<std::size_t>(2 * comp.matchesPerRound);
  const std::size_t clubs = comp.clubs.size();
  // Matches played divided by the number of possible pairs: 12 clubs in 44 rounds of 6 give 264 /
  // 66 = 4 meetings. The division drops any remainder and needs at least two clubs.
  const std::size_t meetings =
      comp.rounds.size() * comp.matchesPerRound / (clubs * (clubs - 1) / 2);
  // A display name that differs from the league's marks a group; it is written without the リーグ
  // suffix.
  const bool group = comp.display != comp.leagueName;
  // A group's display name is too long for the index: its topic is named by its code.
  const std::string key = season.label + (group ? comp.fileKey : comp.display);
  const std::string second = season.label + comp.display + (group ? "" : "リーグ");
  return "[*]\nk1:" + key + "ルール\nk2:" + second + "\nd:■ " + SeasonName(season) + " " +
         comp.display + (group ? "" : "リーグ") + " (記録から)\n" +
         Format("参加クラブ\n  %zuクラブ。\n", comp.clubs.size()) + ClubList(comp) +
         AwayOnlyText(comp) + "\n日程\n" +
         Format("  1ステージ制で、全クラブと%zu回ずつ対戦します。\n  全%zu節、1節%d試合。\n",
                meetings, comp.rounds.size(), comp.matchesPerRound) +
         (rest ? "  クラブ数が奇数のため、各節で1クラブが試合を休みます。\n" : "") + "\t" +
         Span(comp) + "\n\n" + CompPointsText(season, comp) + TieBreakText(season, comp) +
         "\n最終順位の1位 (記録から計算)\n" + LeaderText(comp.display.c_str(), comp) +
         (season.shipped ? "\nこのほかの規則 (昇格、降格など) は年ごとに変わり、記録にはないため\n"
                           "ここでは扱いません。\n"
                         : "\n昇格と降格の区分はここでは扱いません。入替戦とプレーオフの試合は\n"
                           "この年度のカップ戦の表にあります。\n") +
         NotesText(zones, comp.fileKey);
}

std::string SeasonTopics(const fs::path& record, const SeasonFacts& season,
                         const SeasonZones& zones) {
  std::string text;
  for (const CompetitionFacts& comp : season.competitions) {
    // J1Topic covers both stages, so it is called at stage 1 and stage 2 adds nothing.
    if (comp.stage == 1) text += J1Topic(record, season, zones);
    if (comp.stage == 0) text += LeagueTopic(season, comp, zones);
  }
  return text;
}

std::string ResultLine(const std::string& label, const TableRow& row, bool points) {
  // The padding counts bytes. "1stステージ" is 15 bytes long and stays as it is, while "J2" gets nine
  // spaces.
  std::string padded = label;
  // Stage names are 11 columns wide; a league's name is padded to them.
  if (padded.size() < 11) padded.resize(11, ' ');
  // The points are formatted separately so that a dash can stand in for them. That temporary
  // string lives until the outer call returns, so its c_str() stays valid.
  return Format("  %s %2d位  勝点%s  %2d勝 %2d分 %2d敗  得点%3d 失点%3d\n", padded.c_str(),
                row.rank, points ? Format("%3d", row.points).c_str() : "  -", row.wins, row.draws,
                row.losses, row.goalsFor, row.goalsAgainst);
}

// A club's part of one season: its places and records in the season's competitions.
void AddClubParts(const SeasonFacts& season, std::map<std::string, std::string>& parts) {
  for (const CompetitionFacts& comp : season.competitions) {
    if (!HasResults(comp)) continue;
    const std::string label = comp.stage == 1   ? "1stステージ"
                              : comp.stage == 2 ? "2ndステージ"
                                                : comp.display;
    const std::string name = comp.stage == 0 ? comp.display : comp.leagueName;
    for (const TableRow& row : FinalTable(comp)) {
      // The first use of a spelling creates an empty entry; later seasons append, so the order of
      // the calls is the order in the text.
      std::string& part = parts[row.name];
      // The second stage's line goes under the heading written for the first, so stage 1 must come
      // before stage 2 in the competitions.
      if (comp.stage != 2) part += SeasonName(season) + "の成績 (" + name + ")\n";
      part += ResultLine(label, row, comp.tieBreak.starts_with("points"));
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
    std::string line = "  " + SeasonName(*season) + "\t";
    // The tab itself counts as one column and is taken off again. "  2005年" is 8 columns wide, so
    // the text goes on at 12.
    int column = (Columns(line) - 1) / 4 * 4 + 4;  // the tab stop after the name
    for (const CompetitionFacts& comp : season->competitions) {
      if (comp.stage == 2) continue;
      const bool group = comp.display != comp.leagueName && comp.stage == 0;
      // Must give the same key as the k1 line of J1Topic or LeagueTopic, or the entry would not
      // lead to its topic.
      const std::string topic = season->label +
                                (comp.stage == 1 ? comp.leagueName
                                 : group         ? comp.fileKey
                                                 : comp.display) +
                                "ルール";
      const int width = Columns(topic) + 1;
      if (column + width > 68) {
        text += line.substr(0, line.size() - 1) + "\n";
        // Three tabs of four columns, hence the 12 below.
        line = "\t\t\t";
        column = 12;
      }
      line += topic + " ";
      column += width;
    }
    line.pop_back();
    text += line + (season->competitions.front().stage == 1 ? " (2ステージ制)\n" : "\n");
  }
  return text;
}

}  // namespace

SeasonHelp ComposeSeasonHelp(const fs::path& inputDir, const std::vector<SeasonFacts>& others,
                             const SeasonFacts& season2001,
                             const std::map<std::string, SeasonZones>& zones) {
  SeasonHelp help;
  help.topics =
      "// 2001年のほかの年度のルールと、2001年に出てこない略称のクラブ。\n"
      "// seasongen が tools/seasongen/facts/all-seasons の記録から作る (手で書かない)。\n";
  std::vector<const SeasonFacts*> all{&season2001};
  for (const SeasonFacts& season : others) all.push_back(&season);
  // Puts 2001 in its place among the others for the list; seasons of the same year keep the order
  // they were given in.
  std::ranges::stable_sort(all, {}, &SeasonFacts::year);
  help.topics += SeasonListTopic(all);
  std::map<std::string, std::string> parts;
  for (const SeasonFacts& season : others) {
    // at() throws when a season's stem has no entry, so the caller must supply zones for each of
    // the other seasons, even if empty.
    help.topics += SeasonTopics(YearRecord(inputDir, season.year), season, zones.at(season.stem));
    AddClubParts(season, parts);
  }
  std::set<std::string> names2001;
  for (const CompetitionFacts& comp : season2001.competitions) {
    for (const ClubFacts& club : comp.clubs) names2001.insert(club.name);
  }
  // Spellings are compared exactly, so a club that changed its short name has a separate entry for
  // each. The map yields them in byte order, which fixes the order of the new topics.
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
