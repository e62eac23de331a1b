// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/SeasonCharts.h"

#include <algorithm>

#include "charts/ChartWords.h"
#include "charts/ClubRounds.h"
#include "charts/CrowdChart.h"
#include "charts/LineCharts.h"
#include "charts/StackChart.h"
#include "charts/ZoneBands.h"
#include "season/AnnualTable.h"
#include "season/AsOfNote.h"
#include "season/SeasonData.h"
#include "season/Seasons.h"
#include "season/TableScope.h"
#include "text/RoundText.h"
#include "text/Utf8.h"

// Picks and composes the chart for a request from the season store. ComposeSeasonChart branches on
// the metric: places and points go to StageChart or, for the J1 year, to YearChart, which gather
// the rounds, frame them with names and zones and hand both to ComposeLineChart. Crowds and stacks
// have composers of their own. ChartNote follows the same scopes to choose the competitions its
// note is about.
static_assert(kScopeJ1Year == kScopeYear,
              "the charts and the fans' records name the J1 year alike");

namespace {

ChartModel StageChart(const CSeasonData& store, const ChartRequest& request, std::string title) {
  SharedRounds rounds = StageRounds(store, request.scope);
  // roundCount is read here, before rounds is moved into the composer.
  LineChartFrame frame = StageFrame(std::move(title), rounds->roundCount);
  frame.placeBands = ZoneBands(store, request.scope);
  return ComposeLineChart(request.metric, std::move(rounds), frame);
}

// Both stages' rounds one after the other, the end of the 1st stage marked, the
// zones of the year table shaded.
ChartModel YearChart(const CSeasonData& store, const ChartRequest& request, std::string title) {
  SharedRounds rounds = YearRounds(store);
  const int first = store.GetRoundCount(kJ1First);
  LineChartFrame frame;
  frame.title = std::move(title);
  for (int c = 1; c <= rounds->roundCount; ++c) {
    const bool inFirst = c <= first;
    // With 15 rounds in the 1st stage, c = 15 is its round 15 and c = 16 becomes round 1 of the
    // 2nd; the marker at 15.5 then falls between them.
    frame.roundNames.push_back((inFirst ? "1st " : "2nd ") + RoundText(inFirst ? c : c - first));
  }
  frame.markers.push_back({first + 0.5, "1st", "2nd"});
  frame.placeBands = ZoneBands(store, kScopeYear);
  return ComposeLineChart(request.metric, std::move(rounds), frame);
}

}  // namespace

std::string ChartNote(const CSeasonData& store, const ChartRequest& request) {
  // Attendance is tested first because that chart covers all three competitions whatever scope the
  // request holds.
  if (request.metric == ChartMetric::kAttendance)
    return AsOfNote(store, {kJ1First, kJ1Second, kJ2});
  if (request.scope == kScopeJ1Year) return AsOfNote(store, {kJ1First, kJ1Second});
  return AsOfNote(store, {request.scope});
}

ChartModel ComposeSeasonChart(const CSeasonData& store, const ChartRequest& request,
                              const char* utf8Title) {
  std::string title = Utf8ToCp932(utf8Title);
  switch (request.metric) {
    case ChartMetric::kPositions:
    case ChartMetric::kPoints:
      if (request.scope == kScopeJ1Year) return YearChart(store, request, std::move(title));
      return StageChart(store, request, std::move(title));
    case ChartMetric::kAttendance:
      return ComposeCrowdChart(CountCrowds(store), std::move(title));
    case ChartMetric::kStack:
      return ComposeStackChart(store, request.scope, std::move(title));
    default:
      break;
  }
  // Reached for a metric without a composer: the chart keeps its title and shows the empty text.
  ChartModel empty;
  empty.title = std::move(title);
  empty.emptyText = Words().empty;
  return empty;
}
