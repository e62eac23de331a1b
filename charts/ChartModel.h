// SPDX-License-Identifier: GPL-3.0-or-later
// A chart as the core composes it: axes, shaded bands, stage markers, the clubs'
// lines in legend order, or groups of bars. Texts are Shift-JIS bytes; the widgets
// only lay these out and paint them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "charts/ChartPalette.h"

struct ChartTick {
  double value = 0;
  std::string label;
  bool operator==(const ChartTick&) const = default;
};

struct ChartAxis {
  double min = 0, max = 1;
  bool downward = false;  // the smallest value at the top (places)
  std::vector<ChartTick> ticks;
  std::string title;
  bool operator==(const ChartAxis&) const = default;
};

// A vertical line between rounds, such as the end of the 1st stage, with a label on
// each side of it.
struct ChartMarker {
  double x = 0;
  std::string before, after;
  bool operator==(const ChartMarker&) const = default;
};

// Places shaded across the plot, from `from` to `to` on the value axis.
struct ChartBand {
  double from = 0, to = 0;
  std::string label;
  ChartColour shade;
  bool operator==(const ChartBand&) const = default;
};

struct ChartPoint {
  double x = 0, y = 0;
};

struct ChartSeries {
  std::string name;    // the club
  std::string legend;  // "1 磐田": its final place and name
  SeriesStyle style;
  std::vector<ChartPoint> points;
  // A point's hover text (lines separated by "\n") is made when it is hovered: a chart
  // has thousands of points and is composed again at every as-of change.
  std::function<std::string(std::size_t point)> hover;

  std::string HoverAt(std::size_t point) const { return hover ? hover(point) : std::string(); }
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

enum class BoxPattern { kSolid, kHatched, kDotted, kOpen };

// One box of a stacked column, from `from` to `to` on the value axis.
struct ChartBox {
  double from = 0, to = 0;
  ChartColour fill;
  BoxPattern pattern = BoxPattern::kSolid;
  std::string hover;  // lines separated by "\n"
  int key = -1;       // the entry of the chart's keys it belongs to
};

// A column of boxes at x = its place (1 up), bottom to top.
struct ChartColumn {
  std::string label;  // the club
  std::vector<ChartBox> boxes;
};

// A key entry of a column chart: a box's look and what it stands for.
struct ChartKey {
  ChartColour fill;
  BoxPattern pattern = BoxPattern::kSolid;
  std::string label;
};

struct ChartModel {
  std::string title;
  ChartAxis xAxis, yAxis;
  std::vector<ChartMarker> markers;
  std::vector<ChartBand> bands;
  std::vector<ChartSeries> series;     // line charts, in legend order
  std::vector<ChartBarGroup> groups;   // bar charts, side by side
  std::vector<ChartColumn> columns;    // column charts, left to right
  std::vector<ChartBand> columnBands;  // column charts: the columns from .. to shaded
  std::vector<ChartKey> keys;          // column charts: what each kind of box means
  std::string emptyText;               // shown when nothing is drawn

  bool IsBarChart() const { return !groups.empty(); }
  bool IsColumnChart() const { return !columns.empty(); }
};
