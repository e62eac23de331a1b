// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ZoneBands.h"

#include "charts/ChartPalette.h"
#include "season/SeasonData.h"
#include "season/TableScope.h"
#include "text/Utf8.h"

namespace {

// The league a promotion or a J1 relegation leads to; below J2 the league was the JFL
// or J3 by the year, so that relegation is named alone.
std::string ZoneLabel(ZoneKind kind, const std::string& league) {
  if (kind == ZoneKind::kPromoted) return (league == "J3" ? "J2" : "J1") + std::string("昇格");
  if (kind == ZoneKind::kRelegated && league == "J1") return "J2降格";
  return ZoneKindLabel(kind);
}

}  // namespace

ChartColour ZoneShade(ZoneKind kind) {
  switch (kind) {
    case ZoneKind::kRelegated:
      return kRelegationShade;
    case ZoneKind::kPlayoff:
      return kPlayoffShade;
    case ZoneKind::kReplacement:
      return kReplacementShade;
    default:
      return kPromotionShade;
  }
}

std::vector<ChartBand> ZoneBands(const CSeasonData& store, int scope, bool champion) {
  const CompetitionDescription* comp = store.GetSeason().Competition(scope);
  const std::string league = scope == kScopeYear ? "J1" : comp ? comp->league : "";
  std::vector<ChartBand> bands;
  for (const PlaceZone& zone : ZonesOf(store, scope)) {
    if (zone.kind == ZoneKind::kChampion && !champion) continue;
    bands.push_back({zone.from - 0.5, zone.to + 0.5, Utf8ToCp932(ZoneLabel(zone.kind, league)),
                     ZoneShade(zone.kind)});
  }
  return bands;
}
