// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a club's final place is already certain to lie inside (or outside) a range
// of places, from the points and the matches each club has left: the one rule of the
// year table's marks and of the points race. A club that can still reach another's
// points may pass it, so ties count against certainty.
#pragma once

#include <cstdint>
#include <span>

#include "season/SeasonRecords.h"

// A win in 90 minutes: the most one match can bring.
constexpr int kMostPointsPerMatch = 3;

int64_t MostPoints(const StandingRow& row, int remaining);

// The table's rows (ranked) and the matches each has left, row for row.
struct PlaceRace {
  std::span<const StandingRow> rows;
  std::span<const int> remaining;

  bool Over() const;
  // Club k finishes in places from .. to: before the end, when at least from - 1 clubs
  // have more points than k can reach and at most to - 1 others can reach k's points;
  // at the end, when its place and those of the clubs tied with it lie in the range.
  bool CertainWithin(std::size_t k, int from, int to) const;
  // Club k cannot finish in places from .. to any more.
  bool CertainOutside(std::size_t k, int from, int to) const;

 private:
  // Clubs certain to finish above k, and clubs other than k that may still finish
  // level with it or above it.
  int64_t SurelyAbove(std::size_t k) const;
  int64_t MaybeAbove(std::size_t k) const;
  // The worst place club k shares with the clubs tied with it.
  int64_t WorstTiedPlace(std::size_t k) const;
};
