// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinalTable.h"

#include <algorithm>
#include <sstream>

namespace {

// Counts a competition's table from its played matches. FinalTable makes a row per club, classes
// each result as a Kind for either side and lets Count add points, goals and the result; then it
// sorts by the tie-break keys and sets the ranks. A Kind is also the index into the competition's
// points, so its order must match theirs.
enum Kind { kWin, kExtraTimeWin, kDraw, kPenaltyWin, kPenaltyLoss, kLoss };

void Count(const CompetitionFacts& comp, TableRow& row, int goalsFor, int goalsAgainst, Kind kind) {
  row.points += comp.points[kind];
  row.goalsFor += goalsFor;
  row.goalsAgainst += goalsAgainst;
  if (kind == kDraw) {
    ++row.draws;
  } else if (kind == kWin || kind == kExtraTimeWin || kind == kPenaltyWin) {
    ++row.wins;
  } else {
    ++row.losses;
  }
}

// The tie-break keys of a row, most important first.
std::vector<int> Keys(const TableRow& row, const std::vector<std::string>& order) {
  std::vector<int> keys;
  for (const std::string& key : order) {
    // Any key other than the three named compares goals scored.
    keys.push_back(key == "points" ? row.points
                   : key == "wins" ? row.wins
                   : key == "gd"   ? row.goalsFor - row.goalsAgainst
                                   : row.goalsFor);
  }
  return keys;
}

}  // namespace

bool HasResults(const CompetitionFacts& comp) {
  return std::ranges::any_of(comp.rounds, [](const RoundFacts& round) {
    return std::ranges::any_of(round.matches, &MatchFact::played);
  });
}

std::vector<TableRow> FinalTable(const CompetitionFacts& comp) {
  std::vector<TableRow> rows;
  for (const ClubFacts& club : comp.clubs) rows.push_back({.name = club.name});
  auto rowOf = [&](const std::string& name) -> TableRow& {
    // Relies on both clubs of a played match being in comp.clubs under the same spelling.
    return *std::ranges::find(rows, name, &TableRow::name);
  };
  for (const RoundFacts& round : comp.rounds) {
    for (const MatchFact& m : round.matches) {
      if (!m.played) continue;
      const bool homeWon =
          m.shootOut ? m.homePenalties > m.awayPenalties : m.homeGoals > m.awayGoals;
      // A 1-1 decided 4-2 on penalties is a penalty win and a penalty loss, not a draw.
      const bool level = !m.shootOut && m.homeGoals == m.awayGoals;
      const Kind win = m.shootOut ? kPenaltyWin : m.minutes > 90 ? kExtraTimeWin : kWin;
      const Kind loss = m.shootOut ? kPenaltyLoss : kLoss;
      Count(comp, rowOf(m.home), m.homeGoals, m.awayGoals, level ? kDraw : homeWon ? win : loss);
      Count(comp, rowOf(m.away), m.awayGoals, m.homeGoals, level ? kDraw : homeWon ? loss : win);
    }
  }
  std::vector<std::string> order;
  std::istringstream keys(comp.tieBreak);
  for (std::string key; std::getline(keys, key, ',');) order.push_back(key);
  // Vectors compare from the left, so a later key counts only when all earlier ones are equal.
  std::ranges::stable_sort(rows, std::ranges::greater{},
                           [&](const TableRow& row) { return Keys(row, order); });
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const bool tied = k > 0 && Keys(rows[k], order) == Keys(rows[k - 1], order);
    // Rows with 10, 8, 8 and 7 points, when points are the only key, get ranks 1, 2, 2 and 4.
    rows[k].rank = tied ? rows[k - 1].rank : static_cast<int>(k) + 1;
  }
  return rows;
}
