// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/PointsRace.h"

#include "season/PlaceCertainty.h"
#include "season/TableScope.h"

namespace {

// The first round from which `certain` held in every later state up to the last;
// 0 when it does not hold in the last.
template <typename Certain>
int DecidedSince(const std::vector<RaceState>& states, Certain certain) {
  int since = 0;
  // Walks back from the last state and stops at the first failure, so a certainty that lapsed in
  // between is not dated from its first spell: yes, no, yes, yes for rounds 1 to 4 gives 3.
  for (int c = static_cast<int>(states.size()); c >= 1 && certain(states[c - 1].Race()); --c) {
    since = c;
  }
  return since;
}

}  // namespace

RaceState RaceStateAfter(const ScopeMatches& scope, int round) {
  RaceState state{CountTable(scope, round), std::vector<int>(scope.clubs.size(), 0)};
  for (const MatchRecord& m : scope.matches) {
    // Both conditions must hold for a match to be behind the clubs: one of round 3 that does not
    // count is still to play in the state after round 5.
    if (m.roundNo <= round && scope.Counts(m)) continue;
    // Ids start at 1 and `remaining` at 0, so both ids must lie in 1 to clubs.size().
    ++state.remaining[m.homeId - 1];
    ++state.remaining[m.awayId - 1];
  }
  return state;
}

std::vector<RaceRow> PointsRace(const CSeasonData& store, int scope) {
  return PointsRace(store, scope, MatchesOf(store, scope));
}

std::vector<RaceRow> PointsRace(const CSeasonData& store, int scope, const ScopeMatches& matches) {
  if (matches.clubs.empty()) return {};
  std::vector<RaceState> states;
  for (int c = 1; c <= matches.rounds; ++c) states.push_back(RaceStateAfter(matches, c));
  // Without rounds there is no last state to take; the table after round 0 stands in, so the clubs
  // still get their rows.
  const RaceState now = states.empty() ? RaceStateAfter(matches, 0) : states.back();
  const std::vector<PlaceZone> zones = ZonesOf(store, scope);

  std::vector<RaceRow> race;
  for (int k : now.table.bestFirst) {
    RaceRow row{
        k, now.table.rows[k], now.remaining[k], MostPoints(now.table.rows[k], now.remaining[k]), {},
        {}};
    const std::size_t club = static_cast<std::size_t>(k);
    for (const PlaceZone& zone : zones) {
      const int within = DecidedSince(
          states, [&](const PlaceRace& r) { return r.CertainWithin(club, zone.from, zone.to); });
      // Zones come top first and the first certain one is kept; a lower zone that also holds does
      // not replace it.
      if (within > 0 && !row.clinched) row.clinched = DecidedZone{zone, within};
      const int outside = DecidedSince(
          states, [&](const PlaceRace& r) { return r.CertainOutside(club, zone.from, zone.to); });
      // Independent of `clinched`: a club sure of one zone can still list others as out of reach.
      if (outside > 0) row.outOfReach.push_back({zone, outside});
    }
    race.push_back(std::move(row));
  }
  return race;
}
