// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeasonFile.h"

#include "DataFiles.h"

namespace {

// Turns a SeasonDescription into lines of semicolon-ended fields. SeasonFileText joins a title
// comment, this fixed header and the credit text, then one SEASON line and the COMP, ZONE and
// OUTCOME lines in the order of their vectors, so the caller's order is the file's order. The
// header tells readers which field stands where, so a field moved or added in the code below must
// be changed here as well.
const char kHeader[] =
    "// シーズンの説明: 年度の名前と期間、リーグ戦の大会とその規則、順位の区分。\n"
    "// 行の最初の欄が種類。知らない種類の行は読み飛ばす (後から種類を足せる)。\n"
    "// SEASON;表示名;ファイル名の年度;最初の試合日;最後の試合日;toto (1 = あり);\n"
    "//   試合日は YYYYMMDD。リーグ戦とその年度のカップ戦・入替戦 (翌年1月の試合も) を含む。\n"
    "// COMP;コード;表示名;リーグ;クラブ数;節数;1節の試合数;休みのクラブ (1 = あり);\n"
    "//   勝点: 90分勝ち;延長勝ち;引き分け;PK勝ち;PK負け;負け;\n"
    "//   延長戦 (1 = あり);PK戦 (1 = あり);順位の比べ方;年間順位表;\n"
    "//   コードはファイル名 ({年度}{コード}Team.txt, {年度}{コード}Match.txt) の一部。\n"
    "//   COMP の行の順がメニューの順。順位の比べ方は points (勝点), wins (勝利数),\n"
    "//   gd (得失点差), gf (総得点) をこの順に比べる。年間順位表はステージが属する\n"
    "//   年間順位表の名前 (J1)、ステージでなければ空。\n"
    "// ZONE;コードか年間順位表;区分;最初の順位;最後の順位;\n"
    "//   区分: champion (優勝), promoted (昇格), playoff (プレーオフ),\n"
    "//   replacement (入替戦), relegated (降格)。順位は最終順位 (2ステージ制の J1 は年間順位)。\n"
    "// OUTCOME;コードか年間順位表;順位;クラブ;結果;試合;わけ;\n"
    "//   入替戦・プレーオフに出たクラブと、順位の区分と違う扱いになったクラブ。\n"
    "//   結果: promoted (昇格), relegated (降格), stayed (残留)。試合はカップ戦の\n"
    "//   ファイルのブロック名 (Ｊ１昇格ＰＯ など)、試合によらないときは空。わけは\n"
    "//   記録からわからない事情 (ライセンスなど)、ないときは空。\n";

// Brings its own semicolon, so callers append nothing after it.
std::string Flag(bool value) { return value ? "1;" : "0;"; }

std::string CompLine(const CompetitionRules& c) {
  std::string line = "COMP;" + c.code + ";" + c.display + ";" + c.league + ";" +
                     std::to_string(c.clubs) + ";" + std::to_string(c.rounds) + ";" +
                     std::to_string(c.matchesPerRound) + ";" + Flag(c.rests);
  // The six values go out in array order, which the header lists as 勝点; the default rules give
  // "3;3;1;0;0;0;".
  for (int points : c.points) line += std::to_string(points) + ";";
  return line + Flag(c.extraTime) + Flag(c.penalties) + c.tieBreak + ";" + c.yearTable + ";\n";
}

}  // namespace

std::string SeasonFileText(const SeasonDescription& season) {
  std::string text = "// " + season.label + " シーズンの説明\n" + kHeader + RecordCredit() +
                     "SEASON;" + season.label + ";" + season.stem + ";" +
                     std::to_string(season.firstDay) + ";" + std::to_string(season.lastDay) + ";" +
                     Flag(season.toto) + "\n";
  // The header promises that the COMP lines are in menu order, so the competitions are written
  // unsorted.
  for (const CompetitionRules& comp : season.competitions) text += CompLine(comp);
  for (const PlaceZone& zone : season.zones) {
    text += "ZONE;" + zone.code + ";" + zone.kind + ";" + std::to_string(zone.fromPlace) + ";" +
            std::to_string(zone.toPlace) + ";\n";
  }
  // An empty via or note still leaves its semicolon, which keeps the later fields at their
  // positions.
  for (const ClubOutcome& o : season.outcomes) {
    text += "OUTCOME;" + o.code + ";" + std::to_string(o.place) + ";" + o.club + ";" + o.fate +
            ";" + o.via + ";" + o.note + ";\n";
  }
  return text;
}
