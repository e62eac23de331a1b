// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/MatchRows.h"

#include <algorithm>

#include "season/ClubResult.h"
#include "views/CellText.h"
#include "views/RowSort.h"

namespace {

// The column between the scores holds a shoot-out's "(PK4-2)" where there can be one.
std::vector<ListColumn> MatchColumns(bool shootOuts) {
  return {{"節", 3},       {"月", 3},       {"日", 3},
          {"曜", 3},       {"開始", 5},     {"順", 3},
          {"ホーム", 8},   {"得", 3},       {" ", shootOuts ? 7 : 4},
          {"得", 3},       {"アウエイ", 8}, {"順", 3},
          {"試合会場", 10}};
}

// A shoot-out is tested before the goals, since its score takes the place of the arrow: 4 and 2 on
// penalties give "(PK4-2)" even where level goals would give " ==".
std::string ResultArrow(const MatchRecord& match) {
  if (DecisionOf(match) == Decision::kPenalties)
    return "(PK" + std::to_string(match.homePk) + "-" + std::to_string(match.awayPk) + ")";
  if (match.homeGoals > match.awayGoals) return "<=";
  if (match.homeGoals < match.awayGoals) return "  =>";
  return " ==";
}

}  // namespace

CMatchTable::CMatchTable(std::vector<MatchRecord> matchSlots, int perRound, int comp,
                         std::vector<bool> countedRounds, bool shootOuts)
    : CListTable(MatchColumns(shootOuts)),
      m_slots(std::move(matchSlots)),
      m_perRound(perRound),
      m_comp(comp),
      m_countedRounds(std::move(countedRounds)) {
  if (m_slots.size() > static_cast<std::size_t>(kMaxRows)) m_slots.resize(kMaxRows);
  // FillRows() reaches each slot through this order, so it must be set first. Slots past kMaxRows
  // are already cut off, which keeps the order as long as m_slots.
  m_order = IdentityOrder(static_cast<int>(m_slots.size()));
  SetBlockLabelColumn(0);  // 節
  ResetRows(static_cast<int>(m_slots.size()));
  FillRows();
}

void CMatchTable::FillRow(int position, const MatchRecord& match) {
  const bool roundStart = m_perRound <= 0 || position % m_perRound == 0;
  // In file order the round number stands only where a round starts: with 9 matches per round, at
  // positions 0, 9 and 18. Once sorted, neighbouring rows can belong to different rounds, so each
  // row shows its own. Testing m_perRound <= 0 first keeps the modulo from dividing by zero.
  SetCell(position, 0, roundStart || m_sorted ? PaddedNumber(match.roundNo, 0) : " ");
  // A match whose day is not fixed yet ("未定") shows no date.
  const bool dated = match.month != 0;
  SetCell(position, 1, dated ? PaddedNumber(match.month, 2) : " ");
  SetCell(position, 2, dated ? PaddedNumber(match.day, 2) : " ");
  SetCell(position, 3, match.weekday);
  SetCell(position, 4,
          match.hour == 0 ? cellmark::kUndecided
                          : ZeroPadded(match.hour, 2) + ":" + ZeroPadded(match.minute, 2));
  SetCell(position, 6, match.homeTeam);
  SetCell(position, 10, match.awayTeam);
  SetCell(position, 12, match.stadium);
  // A match that does not count comes as not played: no score, no places.
  const bool played = match.minutes != 0;
  SetCell(position, 7, played ? PaddedNumber(match.homeGoals, 2) : " ");
  SetCell(position, 8, played ? ResultArrow(match) : " ");
  SetCell(position, 9, played ? PaddedNumber(match.awayGoals, 2) : " ");
  SetCell(position, 5, played ? PaddedNumber(match.homeRank, 2) : " ");
  SetCell(position, 11, played ? PaddedNumber(match.awayRank, 2) : " ");
}

bool CMatchTable::RoundCounts(int roundNo) const {
  // Rounds count from 1, the vector from 0. A round outside it, such as 0, or any round when the
  // vector is empty, is taken as having no counted match.
  return roundNo >= 1 && roundNo <= static_cast<int>(m_countedRounds.size()) &&
         m_countedRounds[roundNo - 1];
}

void CMatchTable::FillRows() {
  // The first row of the first round without a counted match; the second such row
  // when row 0 itself is one, as the position 0 cannot be told from "none yet".
  int unfinished = 0;
  for (int i = 0; i < RowCount(); ++i) {
    const MatchRecord& match = m_slots[m_order[i]];
    FillRow(i, match);
    if (unfinished == 0 && !RoundCounts(match.roundNo)) unfinished = i;
  }
  // With 9 matches per round and round 3 the first uncounted one, unfinished is 18 and the
  // distance 9, which brings round 2 to the top. Where no such row was found, 0 - 9 is clamped to
  // 0.
  m_scrollRows = !m_sorted ? std::max(0, unfinished - m_perRound) : 0;
}

void CMatchTable::SortByColumn(int column) {
  if (column == 6 || column == 10 || column == 12) {
    std::vector<std::string> keys(m_order.size());
    for (std::size_t i = 0; i < m_order.size(); ++i) {
      const MatchRecord& match = m_slots[m_order[i]];
      const std::string& name = column == 6    ? match.homeTeam
                                : column == 10 ? match.awayTeam
                                               : match.stadium;
      // keys[i] belongs to the row now at position i, not to slot i. Padding makes round 2 ("02")
      // compare below round 10.
      keys[i] = MakeSortKey(name, ZeroPadded(match.roundNo, 2));
    }
    SortRowOrder(keys, m_order, SortDirection::kAscending);
    m_sorted = true;
  } else {
    // Any other column restores file order. The flag must change before FillRows(), which reads it
    // for the round labels and the scroll distance.
    m_sorted = false;
    m_order = IdentityOrder(RowCount());
  }
  FillRows();
}

CellLinks CMatchTable::LinksAt(int row, int) const {
  if (row < 0 || row >= RowCount()) return {};
  const MatchRecord& match = m_slots[m_order[row]];
  if (match.roundNo == 0) return {};  // an empty slot
  return {{}, {{m_comp, match.roundNo, match.homeTeam, match.awayTeam, {}}}};
}
