// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/AllTimeTable.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "season/Standings.h"

namespace {

// Sums stay within int32 however large the seasons' figures are.
void Add(int32_t& sum, int32_t value) {
  // The sum is taken in 64 bits before the clamp, so INT32_MAX + 5 stops at INT32_MAX instead of
  // overflowing, and a negative sum stops at INT32_MIN.
  sum = static_cast<int32_t>(std::clamp<int64_t>(int64_t{sum} + value, INT32_MIN, INT32_MAX));
}

// Leaves points and rank alone: AllTimeTable works both out anew once the sums are complete.
void AddRow(StandingRow& sum, const StandingRow& row) {
  Add(sum.played, row.played);
  Add(sum.goalsFor, row.goalsFor);
  Add(sum.goalsAgainst, row.goalsAgainst);
  Add(sum.homeWins, row.homeWins);
  Add(sum.awayWins, row.awayWins);
  Add(sum.homeDraws, row.homeDraws);
  Add(sum.awayDraws, row.awayDraws);
  Add(sum.homeLosses, row.homeLosses);
  Add(sum.awayLosses, row.awayLosses);
}

}  // namespace

std::optional<std::string> ParseLeague(std::string_view text) {
  if (text.size() != 2 || (text[0] != 'j' && text[0] != 'J')) return std::nullopt;
  if (text[1] < '1' || text[1] > '3') return std::nullopt;
  return std::string{'J', text[1]};
}

int64_t AllTimePoints(int64_t wins, int64_t draws) { return 3 * wins + draws; }

std::vector<AllTimeRow> AllTimeTable(const CLeagueHistory& history, std::string_view league) {
  std::vector<AllTimeRow> rows;
  // Club to its index in `rows`, not a pointer, because `rows` moves its elements as it grows.
  std::map<std::string, std::size_t> rowOf;
  for (const ClubSeason& line : history.Seasons()) {
    // A season in which the club has not played yet adds nothing, not even to `seasons`.
    if (line.league != league || line.row.played == 0) continue;
    const auto [at, added] = rowOf.try_emplace(line.club, rows.size());
    if (added) {
      rows.emplace_back();
      rows.back().total.name = line.club;
    }
    AllTimeRow& row = rows[at->second];
    ++row.seasons;
    AddRow(row.total, line.row);
  }
  std::vector<StandingRow> totals;
  for (AllTimeRow& row : rows) {
    const StandingRow& t = row.total;
    // Points come from the summed wins and draws, not from the seasons' own points: 10 wins and 4
    // draws give 34.
    row.total.points = static_cast<int32_t>(
        std::clamp<int64_t>(AllTimePoints(t.Wins(), t.Draws()), INT32_MIN, INT32_MAX));
    totals.push_back(row.total);
  }
  std::vector<int> order;
  RankRows(totals, order);
  std::vector<AllTimeRow> ranked;
  // `order` is read from its end to put the best club first. The rank is taken from `totals`, the
  // copies that were ranked; `rows` does not have it.
  for (auto k = order.rbegin(); k != order.rend(); ++k) {
    ranked.push_back(rows[*k]);
    ranked.back().total.rank = totals[*k].rank;
  }
  return ranked;
}
