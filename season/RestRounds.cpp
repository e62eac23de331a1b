// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/RestRounds.h"

#include <algorithm>

// Evens out the round number and state within each full block of `teamCount` rows, in place.
void StampRestingClubs(std::vector<StandingRow>& history, int teamCount, int perRound) {
  // 15 clubs with 7 matches a round go on (15 > 14); 16 with 8 return here. A count of 0 would
  // keep the loop below from advancing.
  if (teamCount <= 0 || teamCount <= 2 * perRound) return;
  for (std::size_t first = 0; first + teamCount <= history.size(); first += teamCount) {
    const auto block = history.begin() + static_cast<std::ptrdiff_t>(first);
    const auto latest =
        std::max_element(block, block + teamCount,
                         [](const auto& a, const auto& b) { return a.roundNo < b.roundNo; });
    const StandingRow stamp = *latest;
    for (auto row = block; row != block + teamCount; ++row) {
      if (row->roundNo == stamp.roundNo) continue;
      row->roundNo = stamp.roundNo;
      row->roundDone = stamp.roundDone;
    }
  }
}
