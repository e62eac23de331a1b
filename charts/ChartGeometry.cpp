// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGap = 6;

// Gives 0 for an axis without ticks, so that axis reserves no label width.
double WidestLabel(const std::vector<ChartTick>& ticks, const ITextMeasure& measure) {
  double widest = 0;
  for (const ChartTick& tick : ticks) widest = std::max(widest, measure.Width(tick.label));
  return widest;
}

// Projects the point onto the line and clamps the share t to the segment, so past an end the
// distance is to that end. From (13, 4) to the segment (0, 0)-(10, 0), t is 130 / 100, clamped to
// 1, and the result is hypot(3, 4) = 5. A segment of no length gives the distance to its one
// point.
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double length = dx * dx + dy * dy;
  double t = length > 0 ? ((px - ax) * dx + (py - ay) * dy) / length : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Every step-th tick counted from the value 0 (so rounds read 5, 10, 15 and places
// 2, 4, 6); the first tick too once the step leaves room beside it.
bool LabelShown(const std::vector<ChartTick>& ticks, int step, int index) {
  if (index < 0 || index >= static_cast<int>(ticks.size())) return false;
  const long value = std::lround(ticks[index].value);
  // With ticks 1, 2, 3 and so on, step 5 shows 1, 5, 10; step 2 leaves out the 1, which would
  // stand right beside the 2.
  return step == 1 || value % step == 0 || (index == 0 && step >= 5);
}

}  // namespace

ChartGeometry::ChartGeometry(const ChartModel& model, double width, double height,
                             const ITextMeasure& measure)
    : m_model(model),
      m_width(std::max(width, 1.0)),
      m_height(std::max(height, 1.0)),
      m_lineHeight(std::max(measure.LineHeight(), 1.0)) {
  // Set before either layout runs, because both start below m_title.Bottom().
  m_title = {kMargin, kMargin, m_width - 2 * kMargin, m_lineHeight * 1.5};
  if (model.IsBarChart()) {
    LayOutBars(measure);
  } else {
    LayOutLines(measure);
  }
}

// Title on top; the legend on the right in as many columns as its entries need; the
// place or points labels left of the plot with the axis title above them; round
// labels and the axis title below it.
void ChartGeometry::LayOutLines(const ITextMeasure& measure) {
  const double top = m_title.Bottom() + m_lineHeight * 1.5 + kGap;
  const double bottom = m_height - kMargin - 2 * m_lineHeight - kGap;
  // The legend and keys are placed before the plot, since the plot's right edge comes from the
  // leftmost of their boxes; without either it is taken from the right margin.
  LayOutLegend(measure, top, bottom);
  LayOutKeys(measure, top);
  double legendLeft = m_width - kMargin;
  for (const LegendItem& item : m_legend) legendLeft = std::min(legendLeft, item.box.left);
  for (const ChartRect& key : m_keys) legendLeft = std::min(legendLeft, key.left);
  const double yLabels =
      std::max(WidestLabel(m_model.yAxis.ticks, measure), measure.Width(m_model.yAxis.title));
  const double left = kMargin + yLabels + kGap;
  const double right = legendLeft - 2 * kGap;
  // At least 1 wide and high, so a window too small for its labels still gives a plot of positive
  // size.
  m_plot = {left, top, std::max(right - left, 1.0), std::max(bottom - top, 1.0)};
  const double xSpan = m_model.xAxis.max - m_model.xAxis.min;
  const double ySpan = m_model.yAxis.max - m_model.yAxis.min;
  // Pixels per axis unit. An axis with a single value has no span to divide by and counts the
  // whole plot as one unit.
  const double xSpacing = xSpan > 0 ? m_plot.width / xSpan : m_plot.width;
  const double ySpacing = ySpan > 0 ? m_plot.height / ySpan : m_plot.height;
  // Labels on the x axis stand side by side and need their width and a gap; those on the y axis
  // are stacked and need only a line's height.
  m_xStep =
      LabelStep(m_model.xAxis.ticks, xSpacing, WidestLabel(m_model.xAxis.ticks, measure) + kGap);
  m_yStep = LabelStep(m_model.yAxis.ticks, ySpacing, m_lineHeight);
}

void ChartGeometry::LayOutLegend(const ITextMeasure& measure, double top, double bottom) {
  const int count = static_cast<int>(m_model.series.size());
  if (count == 0) return;
  double widest = 0;
  for (const ChartSeries& series : m_model.series)
    widest = std::max(widest, measure.Width(series.legend));
  const double entryHeight = m_lineHeight + 4;
  const double columnWidth = kSwatch + kGap + widest + 2 * kGap;
  // At least one entry per column, even when bottom lies above top in a very low window.
  const int perColumn = std::max(1, static_cast<int>((bottom - top) / entryHeight));
  // Rounds up: 18 entries at 15 per column give (18 + 14) / 15 = 2 columns.
  const int columns = (count + perColumn - 1) / perColumn;
  const double left = m_width - kMargin - columns * columnWidth;
  for (int k = 0; k < count; ++k) {
    const int column = k / perColumn;
    const int row = k % perColumn;
    // Entries fill a column downwards before the next one to its right. The stored k is the index
    // in m_model.series, which SeriesAt returns for a hit on this box.
    m_legend.push_back(
        {{left + column * columnWidth, top + row * entryHeight, columnWidth - kGap, entryHeight},
         k});
  }
}

// Keys form one column that ends at the right margin and starts at the same height as the legend;
// unlike the legend it does not wrap.
void ChartGeometry::LayOutKeys(const ITextMeasure& measure, double top) {
  double widest = 0;
  for (const ChartKey& key : m_model.keys) widest = std::max(widest, measure.Width(key.label));
  const double entryHeight = m_lineHeight + 6;
  const double width = kSwatch + kGap + widest + kGap;
  for (std::size_t k = 0; k < m_model.keys.size(); ++k) {
    m_keys.push_back({m_width - kMargin - width, top + k * entryHeight, width, entryHeight});
  }
}

// Groups side by side under the title, each with a title row and one row per bar:
// labels right-aligned before the bars, the figure after each bar, one scale for all.
void ChartGeometry::LayOutBars(const ITextMeasure& measure) {
  const int groups = static_cast<int>(m_model.groups.size());
  const double top = m_title.Bottom() + kGap;
  const double bottom = m_height - kMargin;
  // Only the gaps between groups are taken off: three groups lose two gaps of 12 before the rest
  // is shared equally.
  const double groupWidth = (m_width - 2 * kMargin - (groups - 1) * 2 * kGap) / groups;
  // The largest value over all groups, so that equal lengths mean equal figures in different
  // groups too.
  double most = 0;
  for (const ChartBarGroup& group : m_model.groups)
    for (const ChartBar& bar : group.bars) most = std::max(most, bar.value);
  m_plot = {kMargin, top, m_width - 2 * kMargin, bottom - top};
  for (int g = 0; g < groups; ++g) {
    const ChartBarGroup& group = m_model.groups[g];
    const double left = kMargin + g * (groupWidth + 2 * kGap);
    m_groupTitles.push_back({left, top, groupWidth, m_lineHeight + kGap});
    double labels = 0, figures = 0;
    for (const ChartBar& bar : group.bars) {
      labels = std::max(labels, measure.Width(bar.label));
      figures = std::max(figures, measure.Width(bar.valueText));
    }
    const double rowsTop = top + m_lineHeight + 2 * kGap;
    // Counts an empty group as one row to keep the division below valid.
    const int count = std::max(1, static_cast<int>(group.bars.size()));
    // Rows shrink to fit many bars, but a few bars do not grow past 2.2 lines each.
    const double rowHeight = std::min(m_lineHeight * 2.2, (bottom - rowsTop) / count);
    const double barLeft = left + labels + kGap;
    // What the longest bar may take once the group's widest label and widest figure have their
    // space, so the figure after it still fits in the group.
    const double room = std::max(groupWidth - labels - figures - 3 * kGap, 1.0);
    for (int b = 0; b < static_cast<int>(group.bars.size()); ++b) {
      const double y = rowsTop + b * rowHeight;
      // With room 300 and a largest value of 200, a bar of 50 is 75 long. When no value is above
      // 0, the bars have no length.
      const double length = most > 0 ? room * group.bars[b].value / most : 0;
      const double thickness = std::max(rowHeight * 0.7, 1.0);
      // Keeps the full row, which BarAt tests, apart from the thinner bar centred in it; the last
      // value is the right edge for the label.
      m_bars.push_back({g,
                        b,
                        {left, y, groupWidth, rowHeight},
                        {barLeft, y + (rowHeight - thickness) / 2, length, thickness},
                        left + labels});
    }
  }
}

// Picks the smallest step whose labels do not collide, judging by the first two ticks, so the
// ticks should be evenly spaced. At 8 pixels a tick and 30 needed, steps 1 and 2 give 8 and 16,
// and step 5 gives 40 and is taken. If even 500 is too tight, the answer is 1000.
int ChartGeometry::LabelStep(const std::vector<ChartTick>& ticks, double spacing, double needed) {
  if (ticks.size() < 2) return 1;
  const double tickSpacing = spacing * std::abs(ticks[1].value - ticks[0].value);
  for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
    if (tickSpacing * step >= needed) return step;
  }
  return 1000;
}

// Fits in the 1.5 lines that LayOutLines leaves above the plot: the box starts kGap - 2 = 4 pixels
// below the chart's title.
ChartRect ChartGeometry::YAxisTitle() const {
  const double bottom =
      m_plot.top - m_lineHeight / 2 - 2;  // the top label reaches up to half a line
  return {kMargin, bottom - m_lineHeight, std::max(m_plot.left - kMargin, 1.0), m_lineHeight};
}

// Maps an axis value to a pixel without clamping, so values outside the axis fall outside the
// plot. An axis without a span puts everything in the middle.
double ChartGeometry::X(double value) const {
  const double span = m_model.xAxis.max - m_model.xAxis.min;
  return m_plot.left + (span > 0 ? (value - m_model.xAxis.min) / span : 0.5) * m_plot.width;
}

double ChartGeometry::Y(double value) const {
  const double span = m_model.yAxis.max - m_model.yAxis.min;
  const double share = span > 0 ? (value - m_model.yAxis.min) / span : 0.5;
  // Screen coordinates grow downwards, so a downward axis has its minimum at the plot's top, and
  // the other kind measures up from the bottom.
  return m_model.yAxis.downward ? m_plot.top + share * m_plot.height
                                : m_plot.Bottom() - share * m_plot.height;
}

bool ChartGeometry::XLabelShown(int index) const {
  return LabelShown(m_model.xAxis.ticks, m_xStep, index);
}

bool ChartGeometry::YLabelShown(int index) const {
  return LabelShown(m_model.yAxis.ticks, m_yStep, index);
}

// Works in two passes: the first finds the nearest point within kHitRadius, the second collects
// every point with the same data coordinates, because such points are drawn on one spot and cannot
// be told apart by the pointer. Hits come in series order; the result is empty when nothing is
// near.
std::vector<PointHit> ChartGeometry::PointsAt(double x, double y) const {
  const auto& series = m_model.series;
  PointHit best;
  double nearest = kHitRadius;
  for (int s = 0; s < static_cast<int>(series.size()); ++s) {
    for (int p = 0; p < static_cast<int>(series[s].points.size()); ++p) {
      const ChartPoint& point = series[s].points[p];
      const double distance = std::hypot(X(point.x) - x, Y(point.y) - y);
      if (distance <= nearest) {
        nearest = distance;
        best = {s, p};
      }
    }
  }
  std::vector<PointHit> hits;
  // Relies on a default PointHit having a negative series.
  if (best.series < 0) return hits;
  const ChartPoint& spot = series[best.series].points[best.point];
  for (int s = 0; s < static_cast<int>(series.size()); ++s) {
    for (int p = 0; p < static_cast<int>(series[s].points.size()); ++p) {
      const ChartPoint& point = series[s].points[p];
      // Exact comparison of model values, not pixels: a point that is merely close on the screen
      // is not added.
      if (point.x == spot.x && point.y == spot.y) hits.push_back({s, p});
    }
  }
  return hits;
}

// The legend is tried first, as it lies outside the plot; after that only positions inside the
// plot count. The nearest line within kLineHitDistance wins, at equal distance the later series,
// and -1 means none.
int ChartGeometry::SeriesAt(double x, double y) const {
  for (const LegendItem& item : m_legend)
    if (item.box.Contains(x, y)) return item.series;
  if (!m_plot.Contains(x, y)) return -1;
  int found = -1;
  double nearest = kLineHitDistance;
  for (int s = 0; s < static_cast<int>(m_model.series.size()); ++s) {
    const auto& points = m_model.series[s].points;
    for (std::size_t p = 0; p < points.size(); ++p) {
      // The last point is paired with itself, so a series of one point can still be hit.
      const std::size_t q = p + 1 < points.size() ? p + 1 : p;
      const double distance =
          DistanceToSegment(x, y, X(points[p].x), Y(points[p].y), X(points[q].x), Y(points[q].y));
      if (distance <= nearest) {
        nearest = distance;
        found = s;
      }
    }
  }
  return found;
}

// The index runs through m_bars across all groups. Since the whole row counts, the label, the
// figure and a bar of no length respond as well.
int ChartGeometry::BarAt(double x, double y) const {
  for (int k = 0; k < static_cast<int>(m_bars.size()); ++k)
    if (m_bars[k].row.Contains(x, y)) return k;
  return -1;
}

// Column 0 is centred on axis value 1. With 50 pixels per unit, its boxes reach 15 to either side
// and are 30 wide. The min and abs make the order of from and to, and the axis direction,
// irrelevant.
ChartRect ChartGeometry::BoxRect(int column, int box) const {
  const ChartBox& b = m_model.columns[column].boxes[box];
  const double room = std::abs(X(1) - X(0));
  const double top = std::min(Y(b.from), Y(b.to));
  return {X(column + 1) - room * 0.3, top, room * 0.6, std::abs(Y(b.to) - Y(b.from))};
}

// Where boxes touch or overlap, the first in column and box order is returned; a miss gives a
// default BoxHit.
BoxHit ChartGeometry::BoxAt(double x, double y) const {
  for (int c = 0; c < static_cast<int>(m_model.columns.size()); ++c) {
    for (int b = 0; b < static_cast<int>(m_model.columns[c].boxes.size()); ++b) {
      if (BoxRect(c, b).Contains(x, y)) return {c, b};
    }
  }
  return {};
}
