// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TotoRows.h"

#include <algorithm>

#include "text/Thousands.h"
#include "views/CellText.h"
#include "views/RowSort.h"

namespace {

// Both kinds share columns 0 to 7. The columns appended here must match the cells FillRow sets for
// the same kind: 8 to 13 for results, 8 and 9 for predictions.
std::vector<ListColumn> TotoColumns(TotoListKind kind) {
  std::vector<ListColumn> columns = {{"No", 4},        {"Seq", 4},  {"ホーム", 8},   {"得点", 5},
                                     {"グランド", 12}, {"得点", 5}, {"アウエイ", 8}, {"結果", 5}};
  if (kind == TotoListKind::kResults) {
    columns.insert(columns.end(), {{"ﾎｰﾑ勝ち投票数", 12},
                                   {"投票率", 6},
                                   {"引き分け投票数", 12},
                                   {"投票率", 6},
                                   {"ｱｳｴｲ投票数", 10},
                                   {"投票率", 6}});
  } else {
    columns.insert(columns.end(), {{"予想", 5}, {"評価", 5}});
  }
  return columns;
}

std::string Votes(int votes) { return RightAligned(FormatThousands(votes), 13); }

// A rate in hundredths of a percent: 4523 -> " 45.23".
std::string Rate(int rate) { return RightAligned(CellPrintf("%3.2f", rate * 0.01), 6); }

// A home rate of 0 is tested first and gives "?", so such a match is marked neither right nor
// wrong, even if prediction and result agree.
std::string Judgement(const TotoMatch& match) {
  if (match.homeRate == 0) return "?";
  return match.prediction == match.result ? cellmark::kRight : cellmark::kWrong;
}

// These are the columns SortKey has a key for. Its default case serves column 13, so a further
// column let in here without its own case there would sort by the away rate.
bool SortsColumn(int column) { return column == 2 || (column >= 6 && column <= 13); }

}  // namespace

CTotoTable::CTotoTable(std::vector<TotoMatch> matches, int roundCount, TotoListKind kind,
                       const TeamLookup& findTeam)
    : CListTable(TotoColumns(kind)),
      m_matches(std::move(matches)),
      m_roundCount(std::max(roundCount, 0)),
      m_kind(kind) {
  // Integer division leaves out an incomplete last round: 30 matches give 2 rounds.
  const int available = static_cast<int>(m_matches.size()) / kPerRound;
  // kMaxRows / kPerRound is 76, so at most 988 rows are kept, in whole rounds. As the count also
  // stays within the matches present, the resize below can only shorten the list, and each index
  // FillRows forms has a match.
  m_roundCount = std::min({m_roundCount, kMaxRows / kPerRound, available});
  m_matches.resize(static_cast<std::size_t>(m_roundCount) * kPerRound);
  // Worked out once, as findTeam is not kept. The flags are indexed like m_matches, which is never
  // reordered; sorting changes m_order alone.
  m_atHomeGround.reserve(m_matches.size());
  for (const TotoMatch& match : m_matches)
    m_atHomeGround.push_back(findTeam(match.homeTeam).homeGround == match.stadium);
  // FillRows reads the matches through m_order, so the order must be in place before it runs.
  m_order = IdentityOrder(static_cast<int>(m_matches.size()));
  ResetRows(static_cast<int>(m_matches.size()));
  FillRows();
}

// `target` is the row shown and `index` the place in m_matches; they differ once rows are reversed
// or sorted.
void CTotoTable::FillRow(int target, int index, bool showRound) {
  const TotoMatch& match = m_matches[index];
  SetCell(target, 0, showRound ? PaddedNumber(match.totoRound, 3) : " ");
  SetCell(target, 1, PaddedNumber(match.totoNo, 3));
  SetCell(target, 2, match.homeTeam);
  SetCell(target, 3, PaddedNumber(match.homeGoals, 2));
  // The star marks a match whose stadium is not the home team's own ground.
  SetCell(target, 4, m_atHomeGround[index] ? match.stadium : cellmark::kStar + match.stadium);
  SetCell(target, 5, PaddedNumber(match.awayGoals, 2));
  SetCell(target, 6, match.awayTeam);
  SetCell(target, 7, PaddedNumber(match.result, 0));
  if (m_kind == TotoListKind::kResults) {
    SetCell(target, 8, Votes(match.homeVotes));
    SetCell(target, 9, Rate(match.homeRate));
    SetCell(target, 10, Votes(match.drawVotes));
    SetCell(target, 11, Rate(match.drawRate));
    SetCell(target, 12, Votes(match.awayVotes));
    SetCell(target, 13, Rate(match.awayRate));
  } else {
    SetCell(target, 8, PaddedNumber(match.prediction, 0));
    SetCell(target, 9, Judgement(match));
  }
}

void CTotoTable::FillRows() {
  for (int round = 0; round < m_roundCount; ++round) {
    for (int k = 0; k < kPerRound; ++k) {
      const int position = round * kPerRound + k;
      // Unsorted, the rounds are reversed while the matches inside each keep their order: with 3
      // rounds, position 0 goes to row 26 and position 27 to row 1. Sorted, the position is the
      // row.
      const int target = m_sorted ? position : (m_roundCount - 1 - round) * kPerRound + k;
      // The round number heads its block of 13 rows; after a sort neighbouring rows can be of
      // different rounds, so each row shows it.
      FillRow(target, m_order[position], k == 0 || m_sorted);
    }
  }
}

CellLinks CTotoTable::LinksAt(int row, int) const {
  if (!m_locate || row < 0 || row >= RowCount()) return {};
  // Unsorted, the latest round comes first: the inverse of FillRows' placing.
  const int position =
      m_sorted ? row : (m_roundCount - 1 - row / kPerRound) * kPerRound + row % kPerRound;
  // With 3 unsorted rounds, row 1 gives (3 - 1 - 0) * 13 + 1 = position 27, the match FillRows put
  // there.
  const MatchLink link = m_locate(m_matches[m_order[position]]);
  return link.roundNo > 0 ? CellLinks{{}, {link}} : CellLinks{};
}

// A key is the column's value followed by a second value that orders equal ones: the toto round,
// or the home rate for the result column. Numbers are padded because keys are text: "09" comes
// before "10", while "9" would not.
std::string CTotoTable::SortKey(int column, const TotoMatch& match) const {
  switch (column) {
    case 2:
      return MakeSortKey(match.homeTeam, ZeroPadded(match.totoRound, 2));
    case 6:
      return MakeSortKey(match.awayTeam, ZeroPadded(match.totoRound, 2));
    case 7:
      return ZeroPadded(match.result, 2) + NumberKey(match.homeRate);
    case 8:
      return NumberKey(match.homeVotes) + NumberKey(match.totoRound);
    case 9:
      return NumberKey(match.homeRate) + NumberKey(match.totoRound);
    case 10:
      return NumberKey(match.drawVotes) + NumberKey(match.totoRound);
    case 11:
      return NumberKey(match.drawRate) + NumberKey(match.totoRound);
    case 12:
      return NumberKey(match.awayVotes) + NumberKey(match.totoRound);
    default:
      return NumberKey(match.awayRate) + NumberKey(match.totoRound);
  }
}

void CTotoTable::SortByColumn(int column) {
  if (SortsColumn(column)) {
    std::vector<std::string> keys(m_order.size());
    // keys[i] belongs to the match at m_order[i], not to match i, so a second sort starts from the
    // order the first one left.
    for (std::size_t i = 0; i < m_order.size(); ++i)
      keys[i] = SortKey(column, m_matches[m_order[i]]);
    SortRowOrder(
        keys, m_order,
        column == 2 || column == 6 ? SortDirection::kAscending : SortDirection::kDescending);
    // Must be set before FillRows, which places the rows by it; LinksAt later reads it to find the
    // same match again.
    m_sorted = true;
  } else {
    m_sorted = false;
    // A click on any other column brings back the opening order, latest round on top.
    m_order = IdentityOrder(static_cast<int>(m_matches.size()));
  }
  FillRows();
}
