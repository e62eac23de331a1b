// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/PlaceZones.h"

#include "season/SeasonData.h"
#include "season/TableScope.h"

namespace {

// By ZoneKind: the export's name and the window's label.
struct ZoneText {
  const char* name;
  const char* label;
};
constexpr ZoneText kZoneTexts[] = {{"champion", "優勝"},
                                   {"promoted", "昇格"},
                                   {"playoff", "昇格PO"},
                                   {"replacement", "入替戦"},
                                   {"relegated", "降格"}};

}  // namespace

std::vector<PlaceZone> ZonesOf(const CSeasonData& store, int scope) {
  std::vector<PlaceZone> zones;
  const SeasonDescription& season = store.GetSeason();
  const std::vector<int> stages = season.StagesOf("J1");
  const bool year = scope == kScopeYear;
  const int clubs = store.GetTeamCount(year ? (stages.empty() ? -1 : stages.front()) : scope);
  if (clubs == 0) return zones;
  const CompetitionDescription* comp = season.Competition(scope);
  // A stage's winner is its champion; the season states the other zones. Relegation
  // places count from the foot of the table the store holds.
  if (comp && !comp->yearTable.empty()) zones.push_back({ZoneKind::kChampion, 1, 1});
  const std::string code = year ? "J1" : comp ? comp->code : "";
  for (const ZoneDescription& zone : season.zones) {
    const int places = zone.toPlace - zone.fromPlace + 1;
    if (zone.code != code) continue;
    if (zone.kind == ZoneKind::kRelegated) {
      if (places >= clubs) continue;
      zones.push_back({zone.kind, clubs - places + 1, clubs});
    } else if (zone.toPlace <= clubs) {
      zones.push_back({zone.kind, zone.fromPlace, zone.toPlace});
    }
  }
  return zones;
}

const char* ZoneKindName(ZoneKind kind) { return kZoneTexts[static_cast<int>(kind)].name; }

const char* ZoneKindLabel(ZoneKind kind) { return kZoneTexts[static_cast<int>(kind)].label; }
