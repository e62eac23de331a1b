// SPDX-License-Identifier: GPL-3.0-or-later
// The 順位推移 and 勝点推移 charts composed from every club's rounds: one line per
// club, the legend in final order, a hover text for every point.
#pragma once

#include <string>
#include <vector>

#include "charts/ChartModel.h"
#include "charts/ChartTitles.h"
#include "charts/ClubRounds.h"

struct LineChartFrame {
  std::string title;
  std::vector<std::string> roundNames;  // per chart round: "第3節", "2nd 第3節"
  std::vector<ChartMarker> markers;
  std::vector<ChartBand> placeBands;  // drawn on the position chart only
};

// The frame of a stage or of J2: its rounds as "第N節".
LineChartFrame StageFrame(std::string title, int roundCount);

// `metric` is kPositions or kPoints; `rounds` is never null.
ChartModel ComposeLineChart(ChartMetric metric, SharedRounds rounds, const LineChartFrame& frame);

// "○2-1 鹿島 (H)" from the club's side ("○2V-1" for an extra-time win), "未消化 鹿島 (H)"
// for a match not played by the counting date, "試合なし" without a match.
std::string RoundResultText(const ClubRound& round);
