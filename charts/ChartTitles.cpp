// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartTitles.h"

#include "season/ScopeTitles.h"
#include "season/SeasonLibrary.h"

namespace {

struct ChartKindEntry {
  ChartMetric metric;
  std::string_view part;
  unsigned scopes;
};

constexpr unsigned kCompsAndYear = kCompetitionScopes | kYearTableScope;

constexpr ChartKindEntry kChartKinds[] = {
    {ChartMetric::kPositions, "順位推移", kCompsAndYear},
    {ChartMetric::kPoints, "勝点推移", kCompsAndYear},
    {ChartMetric::kAttendance, "観客数グラフ", kSeasonScope},
    {ChartMetric::kStack, "勝点の積み上げ", kCompsAndYear},
};

}  // namespace

ChartRequest ResolveChartTitle(std::string_view utf8Title) {
  for (const ChartKindEntry& entry : kChartKinds) {
    const auto match = MatchScopeTitle(CurrentSeasons(), utf8Title, entry.part, entry.scopes);
    if (!match) continue;
    const int scope = match->scope == kScopeOfSeason ? kScopeJ1First : match->scope;
    return {entry.metric, scope, match->season->key.year};
  }
  return {};
}

std::string ChartTitle(const SeasonDescription& season, ChartMetric metric, int scope) {
  for (const ChartKindEntry& entry : kChartKinds) {
    if (entry.metric != metric) continue;
    return ScopeTitle(season, entry.scopes == kSeasonScope ? kScopeOfSeason : scope, entry.part);
  }
  return {};
}
