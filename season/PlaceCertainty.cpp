// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/PlaceCertainty.h"

#include <algorithm>

// Judges final places by comparing the points clubs have with the most they can still reach.
// CertainWithin and CertainOutside use the actual ranks once no matches are left, and before that
// the counts of clubs surely or possibly above.
int64_t MostPoints(const StandingRow& row, int remaining) {
  return int64_t{row.points} + int64_t{kMostPointsPerMatch} * remaining;
}

bool PlaceRace::Over() const {
  return std::all_of(remaining.begin(), remaining.end(), [](int n) { return n == 0; });
}

int64_t PlaceRace::SurelyAbove(std::size_t k) const {
  const int64_t reach = MostPoints(rows[k], remaining[k]);
  // Strictly more points are needed, so club k never counts itself.
  return std::count_if(rows.begin(), rows.end(),
                       [&](const StandingRow& row) { return row.points > reach; });
}

int64_t PlaceRace::MaybeAbove(std::size_t k) const {
  int64_t count = 0;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    // A club that can only draw level is counted too, as it might still be placed above.
    if (j != k && MostPoints(rows[j], remaining[j]) >= rows[k].points) ++count;
  }
  return count;
}

int64_t PlaceRace::WorstTiedPlace(std::size_t k) const {
  const auto tied = std::count_if(rows.begin(), rows.end(),
                                  [&](const StandingRow& row) { return row.rank == rows[k].rank; });
  // Two clubs sharing rank 3 occupy places 3 and 4, so the result is 3 + 2 - 1 = 4.
  return int64_t{rows[k].rank} + tied - 1;
}

bool PlaceRace::CertainWithin(std::size_t k, int from, int to) const {
  if (Over()) return rows[k].rank >= from && WorstTiedPlace(k) <= to;
  // For places 1 to 3, at most two other clubs may still reach k's points.
  return SurelyAbove(k) >= from - 1 && MaybeAbove(k) <= to - 1;
}

bool PlaceRace::CertainOutside(std::size_t k, int from, int to) const {
  if (Over()) return rows[k].rank > to || WorstTiedPlace(k) < from;
  // With places 4 to 6, six clubs surely above mean seventh at best, and at most two possibly
  // above mean third at worst.
  return SurelyAbove(k) >= to || MaybeAbove(k) <= from - 2;
}
