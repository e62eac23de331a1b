// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"

#include <algorithm>
#include <cstdio>

#include "record/FormatLine.h"

namespace {

// Composes the text of the cup file and the header of the toto files. CupFileText works from top
// to bottom: a title line with the competitions, the format description, notes on the season's
// record, the credit, then a block per competition whose match lines come from CupMatchLine. The
// season's yearOnLines drives both the note on the extra column and the column itself.
std::string CupMatchLine(const CupMatchFact& m, bool withYear) {
  // The order of these seventeen fields has to match the format lines CupFileText writes, so
  // change both together. The year goes last, where it moves no other field.
  return FormatLine("%s;%d;%d;%s;%d;%d;%s;%s;%s;%d;%d;%d;%d;%d;%d;%d;%d;", m.stage.c_str(), m.month,
                    m.day, m.weekday.c_str(), m.hour, m.minute, m.home.c_str(), m.away.c_str(),
                    m.stadium.c_str(), m.attendance, m.homeGoals, m.awayGoals, m.extraTime ? 1 : 0,
                    m.homeExtraGoals, m.awayExtraGoals, m.homePenalties, m.awayPenalties) +
         (withYear ? std::to_string(m.year) + ";\n" : "\n");
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  // The separator goes in once there is text before it: A and B give "A、B", and an empty list
  // gives an empty string.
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
    text += FormatLine("// 記録で中止となった%d試合は含めない。\n", season.cancelled);
  }
  if (!season.extraTimeRecorded) {
    text += "// この年の記録は延長戦の有無を伝えないため、延長戦の欄はすべて 0。\n";
  }
  for (const CupFacts& cup : season.cups) {
    // Compares whole lists, so two recorded names call for a note even when one of them is the
    // block's own name.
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

std::string CupFileText(const CupSeasonFacts& season) {
  std::string text = FormatLine("// %s リーグ戦以外の公式戦: ", season.label.c_str());
  if (season.cups.empty()) text += "記録にまだない";
  bool allStar = false;
  // Titles A, B and C give "A、B、", a line break, then "// C". The break brings its own comment
  // mark, so the rest of the list stays a comment.
  for (std::size_t k = 0; k < season.cups.size(); ++k) {
    // Two competitions on the first line, the rest on the second.
    text += (k == 0 ? "" : k == 2 ? "、\n// " : "、") + season.cups[k].title;
    allStar = allStar || season.cups[k].name == "オールスター";
  }
  // The leading line break ends the title line, which the loop leaves open.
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
    // The count and the lines below it come from the same vector, so they agree; a competition
    // without matches still gets its heading, with 0.
    text += FormatLine("\n[*]\n%s;%zu;\n", cup.name.c_str(), cup.matches.size());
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
