// SPDX-License-Identifier: GPL-3.0-or-later
// A chart as the core composes it: axes, shaded bands, stage markers, the clubs'
// lines in legend order, or groups of bars. Texts are Shift-JIS bytes; the widgets
// only lay these out and paint them.
#pragma once

#include <string>
#include <vector>

#include "charts/ChartPalette.h"

struct ChartTick {
  double value = 0;
  std::string label;
};

struct ChartAxis {
  double min = 0, max = 1;
  bool downward = false;  // the smallest value at the top (places)
  std::vector<ChartTick> ticks;
  std::string title;
};

// A vertical line between rounds, such as the end of the 1st stage, with a label on
// each side of it.
struct ChartMarker {
  double x = 0;
  std::string before, after;
};

// Places shaded across the plot, from `from` to `to` on the value axis.
struct ChartBand {
  double from = 0, to = 0;
  std::string label;
  ChartColour shade;
};

struct ChartPoint {
  double x = 0, y = 0;
  std::string hover;  // lines separated by "\n"
};

struct ChartSeries {
  std::string name;    // the club
  std::string legend;  // "1 磐田": its final place and name
  SeriesStyle style;
  std::vector<ChartPoint> points;
};

struct ChartBar {
  std::string label;
  double value = 0;
  std::string valueText;
  std::string hover;
};

struct ChartBarGroup {
  std::string title;
  std::vector<ChartBar> bars;  // top to bottom
};

struct ChartModel {
  std::string title;
  ChartAxis xAxis, yAxis;
  std::vector<ChartMarker> markers;
  std::vector<ChartBand> bands;
  std::vector<ChartSeries> series;    // line charts, in legend order
  std::vector<ChartBarGroup> groups;  // bar charts, side by side
  std::string emptyText;              // shown when nothing is drawn

  bool IsBarChart() const { return !groups.empty(); }
};
