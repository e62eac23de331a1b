// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RecordText.h"

#include "season/AnnualTable.h"
#include "text/Utf8.h"
#include "views/CellText.h"

// Builds the short texts of the record views as bytes that can stand beside the Shift-JIS data
// texts, by converting literals or by formatting numbers.
std::string Sjis(std::string_view utf8) { return Utf8ToCp932(utf8); }

std::string CupScore(const CupMatch& match) {
  // Extra time with level extra goals has no winner and so gets no V. An away win there reads
  // "0-1V".
  const bool vGoal = match.extraTime != 0 && match.homeExtraGoals != match.awayExtraGoals;
  const bool homeV = vGoal && match.homeExtraGoals > match.awayExtraGoals;
  std::string score = CellPrintf("%d%s-%d%s", match.homeGoals, homeV ? "V" : "", match.awayGoals,
                                 vGoal && !homeV ? "V" : "");
  if (match.homePenalties != 0 || match.awayPenalties != 0) {
    score += CellPrintf("(PK%d-%d)", match.homePenalties, match.awayPenalties);
  }
  return score;
}

std::string AnnualMarkText(unsigned marks) {
  // Converted once, on the first call. The table's order, not the bit values, sets the order of
  // the words: champion and first-stage winner together give "1st優勝 年間王者".
  static const std::pair<unsigned, std::string> kTexts[] = {{kFirstStageWinner, Sjis("1st優勝")},
                                                            {kSecondStageWinner, Sjis("2nd優勝")},
                                                            {kChampion, Sjis("年間王者")},
                                                            {kRelegated, Sjis("J2降格")},
                                                            {kReplacement, Sjis("入替戦")}};
  std::string text;
  for (const auto& [mark, words] : kTexts) {
    if (marks & mark) text += (text.empty() ? "" : " ") + words;
  }
  return text;
}

std::string MonthDayText(int month, int day) {
  return ZeroPadded(month, 2) + "/" + ZeroPadded(day, 2);
}
