// SPDX-License-Identifier: GPL-3.0-or-later
#include "TotoSample.h"

#include <sstream>
#include <stdexcept>

#include "record/CsvTable.h"
#include "DataFiles.h"

namespace {

// Builds the sample toto file and marks the season to match it. For each row of the table,
// ApplyTotoSample looks up one J1 and one J2 round through RoundOf, checks that they give 13
// matches, numbers those matches in the season and writes a block with the sales and prizes and 13
// lines of votes. The votes follow from the match number, the row and the units alone, so the same
// input gives the same text.
constexpr int kTotoMatches = 13;

RoundFacts& RoundOf(CompetitionFacts& comp, int roundNo) {
  if (roundNo < 1 || roundNo > static_cast<int>(comp.rounds.size())) {
    throw std::runtime_error("toto sample: no round " + std::to_string(roundNo));
  }
  // Round numbers start at 1. The reference lets the caller mark the round, and a toto number
  // already set shows that an earlier row used it.
  RoundFacts& round = comp.rounds[roundNo - 1];
  if (round.totoRound != 0) throw std::runtime_error("toto sample: round used twice");
  return round;
}

std::vector<int> Positions(const std::string& list) {
  std::vector<int> positions;
  std::istringstream in(list);
  // Reading stops at the first thing that is not a number, and an empty list gives no positions.
  for (int position = 0; in >> position;) positions.push_back(position);
  return positions;
}

// Made-up votes from a fixed rule: shares vary with the round and the match, and the
// three counts of a match add up to the round's units.
std::string VoteLine(int totoNo, int roundIndex, long long units) {
  // The home share is 30 to 60 percent and the draw share 6 to 18, so at least 22 percent is left
  // for the away win. Match 1 of the first row with 1000 units has 37 and 11 percent: 370, 110 and
  // 520.
  const int homeShare = 30 + (totoNo * 7 + roundIndex * 11) % 31;
  const int drawShare = 6 + (totoNo * 5 + roundIndex * 3) % 13;
  const long long home = units * homeShare / 100;
  const long long draw = units * drawShare / 100;
  // The away count is the remainder and so absorbs what the two divisions cut off.
  return std::to_string(totoNo) + ";" + std::to_string(home) + ";" + std::to_string(draw) + ";" +
         std::to_string(units - home - draw) + ";\n";
}

}  // namespace

std::string ApplyTotoSample(const std::filesystem::path& csvPath, SeasonFacts& season) {
  const CsvTable table(csvPath);
  std::string text =
      TotoFileHeader() +
      "// *** 見本 (SAMPLE) ***: 対象試合は実際の節の試合だが、売上、繰越し金、\n"
      "// 当選金、投票数はすべて作り物。2001年の実際の数字ではない。\n"
      "// tools/seasongen が tools/seasongen/sample/toto-sample.csv から生成する。\n"
      "// 次の SAMPLE の行が見本の印。プログラムはその文を toto の画面に出す。\n"
      "SAMPLE;これは見本です: 対象試合と結果は本物ですが、売上、当選金、"
      "投票数は作った数字です。;\n";
  for (int row = 0; row < table.RowCount(); ++row) {
    const int totoRound = table.IntField(row, "toto_round");
    RoundFacts& j1 = RoundOf(season.competitions[0], table.IntField(row, "j1_round"));
    // Index 2 is J2, because the two J1 stages come before it.
    RoundFacts& j2 = RoundOf(season.competitions[2], table.IntField(row, "j2_round"));
    const std::vector<int> j2Positions = Positions(table.Field(row, "j2_matches"));
    // The J1 round counts in full and the J2 list fills it up: 8 matches need 5 positions.
    if (j1.matches.size() + j2Positions.size() != kTotoMatches) {
      throw std::runtime_error("toto sample: round " + std::to_string(totoRound) +
                               " does not designate 13 matches");
    }
    j1.totoRound = totoRound;
    j2.totoRound = totoRound;
    int totoNo = 0;
    // The J1 matches take the first numbers and the J2 matches go on from there in the order
    // listed, for example 1 to 8 and 9 to 13.
    for (MatchFact& match : j1.matches) match.totoNo = ++totoNo;
    for (int position : j2Positions) {
      // Positions start at 1; at() throws for one outside the round.
      MatchFact& match = j2.matches.at(position - 1);
      if (match.totoNo != 0) throw std::runtime_error("toto sample: a J2 match listed twice");
      match.totoNo = ++totoNo;
    }

    text += "\n[*]\n" + std::to_string(totoRound) + ";" + std::to_string(j1.roundNo) + ";" +
            std::to_string(j2.roundNo) + ";";
    // The order of these names is the order of the fields in the file.
    for (const char* column :
         {"total_units", "total_slips", "carry_over", "prize1_count", "prize1_yen", "prize2_count",
          "prize2_yen", "prize3_count", "prize3_yen"}) {
      text += std::to_string(table.IntField(row, column)) + ";";
    }
    text += "\n";
    for (int no = 1; no <= kTotoMatches; ++no) {
      text += VoteLine(no, row, table.IntField(row, "total_units"));
    }
  }
  return text;
}
