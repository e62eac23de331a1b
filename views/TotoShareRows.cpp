// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TotoShareRows.h"

#include "platform/Platform.h"
#include "text/Thousands.h"
#include "views/CellText.h"

namespace {

// Built on the first call and shared by later tables. The order must match the cell numbers 0 to
// 10 set in the constructor.
const std::vector<ListColumn>& ShareColumns() {
  static const std::vector<ListColumn> columns = {
      {"No", 4},      {"総投票口数", 12}, {"総投票枚数", 12}, {"繰越し金(円)", 12},
      {"1等口数", 8}, {"1等当選金", 12},  {"2等口数", 8},     {"2等当選金", 12},
      {"3等口数", 8}, {"3等当選金", 12},  {"結果", 7}};
  return columns;
}

std::string Amount(int width, int value) { return RightAligned(FormatThousands(value), width); }

}  // namespace

CTotoShareTable::CTotoShareTable(std::vector<TotoRound> rounds) : CListTable(ShareColumns()) {
  // The cut drops rounds from the end of the vector, so the first 1000 stay.
  if (rounds.size() > static_cast<std::size_t>(kMaxRows)) rounds.resize(kMaxRows);
  ResetRows(static_cast<int>(rounds.size()));
  for (int i = 0; i < RowCount(); ++i) {
    const TotoRound& r = rounds[i];
    // Turns the order round: with 3 rounds, index 0 goes to row 2 and index 2 to row 0.
    const int row = RowCount() - 1 - i;
    SetCell(row, 0, PaddedNumber(r.totoRound, 3));
    SetCell(row, 1, Amount(12, r.totalUnits));
    SetCell(row, 2, Amount(12, r.totalSlips));
    SetCell(row, 3, Amount(12, r.carryOver));
    SetCell(row, 4, Amount(8, r.prize1Count));
    SetCell(row, 5, Amount(12, r.prize1Amount));
    SetCell(row, 6, Amount(8, r.prize2Count));
    SetCell(row, 7, Amount(12, r.prize2Amount));
    SetCell(row, 8, Amount(8, r.prize3Count));
    SetCell(row, 9, Amount(12, r.prize3Amount));
    // The mean result over the 13 matches of a round; 13.0 makes it a floating-point division, so
    // a sum of 20 shows 1.538.
    SetCell(row, 10, RightAligned(CellPrintf("%2.3f", r.resultSum / 13.0), 6));
  }
}

void CTotoShareTable::SortByColumn(int) { Platform().Beep(); }
