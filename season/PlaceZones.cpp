// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/PlaceZones.h"

#include "season/SeasonData.h"
#include "season/Seasons.h"
#include "season/TableScope.h"

namespace {

// By ZoneKind: the export's name and the window's label.
struct ZoneText {
  const char* name;
  const char* label;
};
constexpr ZoneText kZoneTexts[] = {{"champion", "優勝"},
                                   {"promoted", "昇格"},
                                   {"playoff", "プレーオフ"},
                                   {"replacement", "入替戦"},
                                   {"relegated", "降格"}};

}  // namespace

std::vector<PlaceZone> ZonesOf(const CSeasonData& store, int scope) {
  std::vector<PlaceZone> zones;
  const int clubs = store.GetTeamCount(scope == kScopeYear ? kJ1First : scope);
  if (clubs == 0) return zones;
  if (scope == kJ1First || scope == kJ1Second) zones.push_back({ZoneKind::kChampion, 1, 1});
  const int promoted = PromotionPlaces(store.GetYear());
  if (scope == kJ2 && promoted > 0 && promoted <= clubs) {
    zones.push_back({ZoneKind::kPromoted, 1, promoted});
  }
  const int relegated = RelegationPlaces(store.GetYear());
  if (scope == kScopeYear && relegated > 0 && relegated < clubs) {
    zones.push_back({ZoneKind::kRelegated, clubs - relegated + 1, clubs});
  }
  return zones;
}

const char* ZoneKindName(ZoneKind kind) { return kZoneTexts[static_cast<int>(kind)].name; }

const char* ZoneKindLabel(ZoneKind kind) { return kZoneTexts[static_cast<int>(kind)].label; }
