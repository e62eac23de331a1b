// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/LeagueFileTexts.h"

#include <algorithm>
#include <cstdio>

#include "record/FormatLine.h"

namespace {

// How a match was decided, on the long lines: 0 not played yet, 1 in 90 minutes (or
// drawn), 2 by a V-goal in extra time, 3 on penalties.
int Decision(const MatchFact& m) {
  if (!m.played) return 0;
  // The shoot-out is tested before the minutes: a match that went through extra time to penalties
  // has 120 minutes and would otherwise count as 2.
  if (m.shootOut) return 3;
  return m.minutes > 90 ? 2 : 1;
}

std::string MatchLine(const MatchFact& m, bool longLine) {
  // The field order is the file format. The two empty fields after the referee are the assistant
  // referees. The formatted text must stay within 511 bytes, as FormatLine's buffer cuts what is
  // longer.
  std::string line = FormatLine("%d;%d;%s;%d;%d;%s;%s;%s;%s;%d;%s;;;%d;%d;%d;%d;", m.month, m.day,
                                m.weekday.c_str(), m.hour, m.minute, m.home.c_str(), m.away.c_str(),
                                m.stadium.c_str(), m.weather.c_str(), m.attendance,
                                m.referee.c_str(), m.homeGoals, m.awayGoals, m.minutes, m.totoNo);
  if (longLine) {
    line += FormatLine("%d;%d;%d;%d;", m.homePenalties, m.awayPenalties, Decision(m), m.year);
  }
  return line + "\n";
}

const char kLongLineNote[] =
    "//   続けて: ホームPK;アウェイPK;決着;年; (PK戦のない試合は 0;0;。決着は 0 = まだ、\n"
    "//   1 = 90分、2 = 延長戦のVゴール、3 = PK戦。年は試合の年、日付が未定なら 0)\n";

// How scores and minutes were recorded, and which details are known.
std::string ScoreNote(const SeasonFacts& season, const CompetitionFacts& comp) {
  // The order of the tests matters. 2001 also has extra time, but its V-goal minutes, weather and
  // referees are partly known, so it must be caught before the general extra-time note.
  if (season.year == 2001) {
    return "// 得点は延長戦を含む最終スコア。試合時間は90 (90分で決着)、延長戦ではVゴールの分、\n"
           "// その分が記録にない試合と延長戦の引き分けは120。天候と主審は公開記録のある試合だけ\n"
           "// (tools/seasongen/facts/j1-details.csv, j2-details.csv)。副審は記録がなく空欄。\n";
  }
  // Stem and label differ just for the season over two calendar years ("2026-27", "2026/27"). The
  // year cannot tell it, since the 2026 special season has the same one.
  if (season.stem != season.label) {
    return "// 記録はまだ日程だけ: 得点は 0、試合時間は 0 (まだ行われていない)、入場者数は 0。\n"
           "// 日時の決まっていない試合は月、日、時、分が 0 "
           "で曜日が空欄。天候、主審、副審は空欄。\n";
  }
  // Both rules together must come before each rule alone: 1993-1998 end here, the 2026 groups at
  // shoot-outs alone, and 1999, 2000 and J1 of 2002 at extra time alone.
  if (comp.extraTime && comp.shootOuts) {
    return "// 90分で同点なら延長戦 (Vゴール)、それでも同点ならPK戦。得点は延長戦を含む最終スコア\n"
           "// (PK戦は含まない)。試合時間は90 (90分で決着)、延長戦は120 (Vゴールの分は記録に\n"
           "// ない)。引き分けはない。天候、主審、副審は記録がなく空欄。\n";
  }
  if (comp.shootOuts) {
    return "// 延長戦はなく、90分で同点ならPK戦。得点は90分のスコア (PK戦は含まない)、試合時間は\n"
           "// すべて90。入場者数は記録になく 0。天候、主審、副審は記録がなく空欄。\n";
  }
  if (comp.extraTime) {
    return "// 得点は延長戦を含む最終スコア。試合時間は90 (90分で決着)、延長戦は120\n"
           "// (Vゴールの分は記録にない)。天候、主審、副審は記録がなく空欄。\n";
  }
  return "// この年は延長戦がなく、得点は90分の最終スコア、試合時間はすべて90。\n"
         "// 天候、主審、副審は記録がなく空欄。\n";
}

}  // namespace

std::string RecordCredit() {
  return "// 出典: mokekuma-git/JLeague_Matches-Bar_Graph の試合記録 (CC BY 4.0)。\n"
         "// tools/seasongen がその写し (tools/seasongen/facts) "
         "から生成する。直接編集しないこと。\n";
}

std::string TeamFileText(const SeasonFacts& season, const CompetitionFacts& comp) {
  const char* label = season.label.c_str();
  // "2001" is followed by the word for year, "2026/27" by the word for season.
  const char* unit = season.stem == season.label ? "年" : "シーズン";
  std::string text =
      FormatLine("// %s %s のクラブ (%zu)\n", label, comp.title.c_str(), comp.clubs.size()) +
      "// 書式: 番号;クラブ名;ホームスタジアム;\n" +
      FormatLine("// クラブ名は対戦表の表記のまま。ホームスタジアムは%s%sにそのクラブが\n", label,
                 unit) +
      "// 最も多くホームゲームを行った競技場 (対戦表と同じ略称)。\n" + RecordCredit();
  // Numbers start at 1 and follow the order of comp.clubs, so reordering the clubs renumbers them
  // in the file.
  int id = 0;
  for (const ClubFacts& club : comp.clubs) {
    text += FormatLine("%d;%s;%s;\n", ++id, club.name.c_str(), club.homeGround.c_str());
  }
  return text;
}

std::string MatchFileText(const SeasonFacts& season, const CompetitionFacts& comp,
                          const std::string& sampleNote) {
  // The total stands in the first line of the text, so the matches are counted before the rounds
  // are written.
  int matches = 0;
  for (const RoundFacts& round : comp.rounds) matches += static_cast<int>(round.matches.size());
  std::string text =
      FormatLine("// %s %s の対戦と結果 (全%zu節 %d試合)\n", season.label.c_str(),
                 comp.title.c_str(), comp.rounds.size(), matches) +
      "// [*] が節の始まり。次の行が節の見出し: リーグ;ステージ;節;totoの回;節の終了;\n"
      "// 続く行が試合: 月;日;曜日;時;分;ホーム;アウェイ;競技場;天候;入場者数;\n"
      "//   主審;副審1;副審2;ホーム得点;アウェイ得点;試合時間;totoの番号;\n" +
      (season.longLines ? kLongLineNote : "") + ScoreNote(season, comp) + sampleNote +
      RecordCredit();
  for (const RoundFacts& round : comp.rounds) {
    // One match still to come keeps the round's done field at 0. A round without matches would
    // count as done, as all_of holds for an empty list.
    const bool done = std::ranges::all_of(round.matches, &MatchFact::played);
    text += FormatLine("\n[*]\n%d;%d;%d;%d;%d;\n", comp.league, comp.stage, round.roundNo,
                       round.totoRound, done ? 1 : 0);
    for (const MatchFact& match : round.matches) text += MatchLine(match, season.longLines);
  }
  return text;
}
