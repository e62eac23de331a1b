// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ZoneMarks.h"

#include "season/PointsRace.h"
#include "season/SeasonData.h"
#include "season/TableScope.h"

// Finds the zones each club is already certain of and turns them into label text, leaving the
// reasoning about possible finishes to the points race.
std::vector<std::vector<ZoneKind>> ClubZones(const CSeasonData& store, int scope) {
  return ClubZones(store, scope, MatchesOf(store, scope));
}

std::vector<std::vector<ZoneKind>> ClubZones(const CSeasonData& store, int scope,
                                             const ScopeMatches& matches) {
  std::vector<std::vector<ZoneKind>> zones(matches.clubs.size());
  if (matches.clubs.empty()) return zones;
  // Passing the last round takes in every counted match of the scope.
  const RaceState now = RaceStateAfter(matches, matches.rounds);
  const PlaceRace race = now.Race();
  for (const PlaceZone& zone : ZonesOf(store, scope)) {
    for (std::size_t club = 0; club < zones.size(); ++club) {
      // A club gets one mark for each zone whose whole place range it is certain to stay within,
      // in the order ZonesOf lists them.
      if (race.CertainWithin(club, zone.from, zone.to)) zones[club].push_back(zone.kind);
    }
  }
  return zones;
}

std::string ZoneMarkLabel(ZoneKind kind, bool stage) {
  if (kind == ZoneKind::kChampion && stage) return "ステージ優勝";
  return ZoneKindLabel(kind);
}

std::string ZoneMarksText(const std::vector<ZoneKind>& kinds, bool stage) {
  std::string text;
  for (ZoneKind kind : kinds) text += (text.empty() ? "" : " ") + ZoneMarkLabel(kind, stage);
  return text;
}
