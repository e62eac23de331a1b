// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartTitles.h"

#include <utility>

#include "season/SeasonLibrary.h"

namespace {

// What each chart kind of the table draws.
constexpr std::pair<ViewKind, ChartMetric> kChartMetrics[] = {
    {ViewKind::kPositionsChart, ChartMetric::kPositions},
    {ViewKind::kPointsChart, ChartMetric::kPoints},
    {ViewKind::kAttendanceChart, ChartMetric::kAttendance},
    {ViewKind::kStackChart, ChartMetric::kStack},
};

}  // namespace

ChartRequest ChartOfKey(const ViewKey& key) {
  for (const auto& [kind, metric] : kChartMetrics) {
    if (kind != key.kind) continue;
    // A season-wide key carries kScopeOfSeason, which no ChartRequest uses, so it becomes
    // kScopeJ1First, the scope that kChartTitles gives the attendance chart.
    const int scope = key.scope == kScopeOfSeason ? kScopeJ1First : key.scope;
    return {metric, scope, key.season};
  }
  return {};
}

ChartRequest ResolveChartTitle(std::string_view utf8Title) {
  return ChartOfKey(ResolveViewKey(CurrentSeasons(), utf8Title));
}

std::string ChartTitle(const SeasonDescription& season, ChartMetric metric, int scope) {
  for (const auto& [kind, chartMetric] : kChartMetrics) {
    if (chartMetric != metric) continue;
    // The looked-up entry is used unchecked, so each kind in kChartMetrics must also stand in the
    // table of view kinds. A season-wide kind ignores the `scope` passed in, the reverse of the
    // replacement in ChartOfKey.
    const bool whole = FindViewKind(kind)->scopes == kSeasonScope;
    return ViewKeyTitle(season, {season.key, kind, whole ? kScopeOfSeason : scope});
  }
  // Reached for kNone, which has no row in kChartMetrics.
  return {};
}
