// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Line(const char* format, auto... values) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// How a match was decided, on the long lines: 0 not played yet, 1 in 90 minutes (or
// drawn), 2 by a V-goal in extra time, 3 on penalties.
int Decision(const MatchFact& m) {
  if (!m.played) return 0;
  if (m.shootOut) return 3;
  return m.minutes > 90 ? 2 : 1;
}

std::string MatchLine(const MatchFact& m, bool longLine) {
  std::string line =
      Line("%d;%d;%s;%d;%d;%s;%s;%s;%s;%d;%s;;;%d;%d;%d;%d;", m.month, m.day, m.weekday.c_str(),
           m.hour, m.minute, m.home.c_str(), m.away.c_str(), m.stadium.c_str(), m.weather.c_str(),
           m.attendance, m.referee.c_str(), m.homeGoals, m.awayGoals, m.minutes, m.totoNo);
  if (longLine) {
    line += Line("%d;%d;%d;%d;", m.homePenalties, m.awayPenalties, Decision(m), m.year);
  }
  return line + "\n";
}

const char kLongLineNote[] =
    "//   続けて: ホームPK;アウェイPK;決着;年; (PK戦のない試合は 0;0;。決着は 0 = まだ、\n"
    "//   1 = 90分、2 = 延長戦のVゴール、3 = PK戦。年は試合の年、日付が未定なら 0)\n";

// How scores and minutes were recorded, and which details are known.
std::string ScoreNote(const SeasonFacts& season, const CompetitionFacts& comp) {
  if (season.year == 2001) {
    return "// 得点は延長戦を含む最終スコア。試合時間は90 (90分で決着)、延長戦ではVゴールの分、\n"
           "// その分が記録にない試合と延長戦の引き分けは120。天候と主審は公開記録のある試合だけ\n"
           "// (tools/seasongen/facts/j1-details.csv, j2-details.csv)。副審は記録がなく空欄。\n";
  }
  if (season.stem != season.label) {
    return "// 記録はまだ日程だけ: 得点は 0、試合時間は 0 (まだ行われていない)、入場者数は 0。\n"
           "// 日時の決まっていない試合は月、日、時、分が 0 "
           "で曜日が空欄。天候、主審、副審は空欄。\n";
  }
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

std::string CupMatchLine(const CupMatchFact& m, bool withYear) {
  return Line("%s;%d;%d;%s;%d;%d;%s;%s;%s;%d;%d;%d;%d;%d;%d;%d;%d;", m.stage.c_str(), m.month,
              m.day, m.weekday.c_str(), m.hour, m.minute, m.home.c_str(), m.away.c_str(),
              m.stadium.c_str(), m.attendance, m.homeGoals, m.awayGoals, m.extraTime ? 1 : 0,
              m.homeExtraGoals, m.awayExtraGoals, m.homePenalties, m.awayPenalties) +
         (withYear ? std::to_string(m.year) + ";\n" : "\n");
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "、") + name;
  return text;
}

// What the year's record calls the competitions, and what of it the file leaves out.
std::string CupRecordNotes(const CupSeasonFacts& season) {
  std::string text;
  if (season.yearOnLines) {
    text += "// 試合の行の最後の欄は試合の年 (翌年1月の試合もこの年度に含むため)。\n";
  }
  if (season.cancelled > 0) {
    text += Line("// 記録で中止となった%d試合は含めない。\n", season.cancelled);
  }
  if (!season.extraTimeRecorded) {
    text += "// この年の記録は延長戦の有無を伝えないため、延長戦の欄はすべて 0。\n";
  }
  for (const CupFacts& cup : season.cups) {
    if (cup.recordNames != std::vector<std::string>{cup.name}) {
      text += "// " + cup.name + " は記録では " + Joined(cup.recordNames) + "。\n";
    }
  }
  if (season.stagesNamed) {
    text +=
        "// 記録の大会名に続く段階 (予選Ａグループ、決勝トーナメントなど) は回戦の前に付ける。\n";
  }
  if (!season.leftOut.empty()) {
    text += "// 記録にあるが Kelvora の扱う大会ではないため含めないもの:\n//   " +
            Joined(season.leftOut) + "\n";
  }
  return text;
}

}  // namespace

std::string RecordCredit() {
  return "// 出典: mokekuma-git/JLeague_Matches-Bar_Graph の試合記録 (CC BY 4.0)。\n"
         "// tools/seasongen がその写し (tools/seasongen/facts) "
         "から生成する。直接編集しないこと。\n";
}

std::string TeamFileText(const SeasonFacts& season, const CompetitionFacts& comp) {
  const char* label = season.label.c_str();
  const char* unit = season.stem == season.label ? "年" : "シーズン";
  std::string text =
      Line("// %s %s のクラブ (%zu)\n", label, comp.title.c_str(), comp.clubs.size()) +
      "// 書式: 番号;クラブ名;ホームスタジアム;\n" +
      Line("// クラブ名は対戦表の表記のまま。ホームスタジアムは%s%sにそのクラブが\n", label, unit) +
      "// 最も多くホームゲームを行った競技場 (対戦表と同じ略称)。\n" + RecordCredit();
  int id = 0;
  for (const ClubFacts& club : comp.clubs) {
    text += Line("%d;%s;%s;\n", ++id, club.name.c_str(), club.homeGround.c_str());
  }
  return text;
}

std::string MatchFileText(const SeasonFacts& season, const CompetitionFacts& comp,
                          const std::string& sampleNote) {
  int matches = 0;
  for (const RoundFacts& round : comp.rounds) matches += static_cast<int>(round.matches.size());
  std::string text =
      Line("// %s %s の対戦と結果 (全%zu節 %d試合)\n", season.label.c_str(), comp.title.c_str(),
           comp.rounds.size(), matches) +
      "// [*] が節の始まり。次の行が節の見出し: リーグ;ステージ;節;totoの回;節の終了;\n"
      "// 続く行が試合: 月;日;曜日;時;分;ホーム;アウェイ;競技場;天候;入場者数;\n"
      "//   主審;副審1;副審2;ホーム得点;アウェイ得点;試合時間;totoの番号;\n" +
      (season.longLines ? kLongLineNote : "") + ScoreNote(season, comp) + sampleNote +
      RecordCredit();
  for (const RoundFacts& round : comp.rounds) {
    const bool done = std::ranges::all_of(round.matches, &MatchFact::played);
    text += Line("\n[*]\n%d;%d;%d;%d;%d;\n", comp.league, comp.stage, round.roundNo,
                 round.totoRound, done ? 1 : 0);
    for (const MatchFact& match : round.matches) text += MatchLine(match, season.longLines);
  }
  return text;
}

std::string CupFileText(const CupSeasonFacts& season) {
  std::string text = Line("// %s リーグ戦以外の公式戦: ", season.label.c_str());
  if (season.cups.empty()) text += "記録にまだない";
  bool allStar = false;
  for (std::size_t k = 0; k < season.cups.size(); ++k) {
    // Two competitions on the first line, the rest on the second.
    text += (k == 0 ? "" : k == 2 ? "、\n// " : "、") + season.cups[k].title;
    allStar = allStar || season.cups[k].name == "オールスター";
  }
  text +=
      "\n"
      "// [*] が大会の始まり。次の行が大会の見出し: 大会;試合数;\n"
      "// 続く行が試合: 回戦;月;日;曜日;時;分;ホーム;アウェイ;競技場;入場者数;\n"
      "//   ホーム得点;アウェイ得点;延長戦 (1 = あり);ホーム延長得点;アウェイ延長得点;\n"
      "//   ホームPK;アウェイPK; (PK戦のない試合は 0;0;)\n";
  text += allStar ? "// 得点は延長戦を含む最終スコア。チーム名は記録の表記のまま (オールスターは\n"
                    "// ＷＥＳＴ と ＥＡＳＴ)。\n"
                  : "// 得点は延長戦を含む最終スコア。チーム名は記録の表記のまま。\n";
  // The 2001 file keeps the header it was first shipped with.
  if (season.year != 2001) text += CupRecordNotes(season);
  text += RecordCredit();
  for (const CupFacts& cup : season.cups) {
    text += Line("\n[*]\n%s;%zu;\n", cup.name.c_str(), cup.matches.size());
    for (const CupMatchFact& match : cup.matches) text += CupMatchLine(match, season.yearOnLines);
  }
  return text;
}

std::string TotoFileHeader() {
  return "// 2001 toto (スポーツ振興くじ) の各回: 売上、繰越し金、当選金、投票数\n"
         "// [*] が回の始まり。次の行が回の見出し: 回;J1の節;J2の節;総投票口数;総投票枚数;\n"
         "//   繰越し金;1等口数;1等当選金;2等口数;2等当選金;3等口数;3等当選金;\n"
         "// 続く13行が対象試合: totoの番号;ホーム勝ちの票;引き分けの票;アウェイ勝ちの票;\n"
         "// 対象試合そのものは対戦表ファイルで示す: J1 1stステージとJ2の節の見出しの4番目\n"
         "// (totoの回) と試合の行の17番目 (totoの番号1から13)。\n";
}
