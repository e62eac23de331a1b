// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/SeasonCharts.h"

#include "charts/ChartWords.h"
#include "charts/ClubRounds.h"
#include "charts/LineCharts.h"
#include "season/SeasonData.h"
#include "text/Utf8.h"

namespace {

ChartModel StageChart(const CSeasonData& store, const ChartRequest& request, std::string title) {
  const CompetitionRounds rounds = StageRounds(store, request.scope);
  LineChartFrame frame = StageFrame(std::move(title), rounds.roundCount);
  const int promoted = PromotionPlaces(store.GetYear());
  if (request.scope == kScopeJ2 && promoted > 0)
    frame.placeBands.push_back({0.5, promoted + 0.5, Words().promotion, kPromotionShade});
  return ComposeLineChart(request.metric, rounds, frame);
}

}  // namespace

int PromotionPlaces(int seasonYear) { return seasonYear == 2001 ? 2 : 0; }

ChartModel ComposeSeasonChart(const CSeasonData& store, const ChartRequest& request,
                              const char* utf8Title) {
  std::string title = Utf8ToCp932(utf8Title);
  switch (request.metric) {
    case ChartMetric::kPositions:
    case ChartMetric::kPoints:
      if (request.scope != kScopeJ1Year) return StageChart(store, request, std::move(title));
      break;
    default:
      break;
  }
  ChartModel empty;
  empty.title = std::move(title);
  empty.emptyText = Words().empty;
  return empty;
}
