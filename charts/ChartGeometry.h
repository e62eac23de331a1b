// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything of a chart goes in a given size: title, plot, axes, legend and
// bars, and what lies under a point of it. Pure arithmetic over sizes that the
// widget measures with its font, so that layout and hit tests are tested without a
// display.
#pragma once

#include <string>
#include <vector>

#include "charts/ChartModel.h"

struct ChartRect {
  double left = 0, top = 0, width = 0, height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  bool Contains(double x, double y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
  bool operator==(const ChartRect&) const = default;
};

// Text sizes in the chart font; texts are Shift-JIS bytes.
class ITextMeasure {
 public:
  virtual ~ITextMeasure() = default;
  virtual double Width(const std::string& cp932) const = 0;
  virtual double LineHeight() const = 0;
};

struct LegendItem {
  ChartRect box;  // swatch and text
  int series = 0;
};

struct BarItem {
  int group = 0, bar = 0;
  ChartRect row;          // label, bar and figure
  ChartRect barRect;      // the bar itself
  double labelRight = 0;  // the label ends here, right-aligned
};

// A box of a column chart under the pointer.
struct BoxHit {
  int column = -1, box = -1;
  bool operator==(const BoxHit&) const = default;
};

// A point of a series under the pointer.
struct PointHit {
  int series = -1, point = -1;
  bool operator==(const PointHit&) const = default;
};

class ChartGeometry {
 public:
  static constexpr double kMargin = 8;
  static constexpr double kSwatch = 28;
  static constexpr double kHitRadius = 7;
  static constexpr double kLineHitDistance = 4;

  ChartGeometry(const ChartModel& model, double width, double height, const ITextMeasure& measure);

  double Width() const { return m_width; }
  double Height() const { return m_height; }
  ChartRect Title() const { return m_title; }
  ChartRect Plot() const { return m_plot; }
  // The value axis's title, above its labels and clear of the topmost one.
  ChartRect YAxisTitle() const;
  double LineHeight() const { return m_lineHeight; }
  const std::vector<LegendItem>& Legend() const { return m_legend; }
  const std::vector<BarItem>& Bars() const { return m_bars; }
  const std::vector<ChartRect>& GroupTitles() const { return m_groupTitles; }
  // The keys of a column chart, one entry under the other right of the plot.
  const std::vector<ChartRect>& Keys() const { return m_keys; }
  // Where box `box` of column `column` is drawn: 0.6 of a column's room wide.
  ChartRect BoxRect(int column, int box) const;

  // Plot coordinates of axis values.
  double X(double value) const;
  double Y(double value) const;
  // Whether the label of tick `index` of the x or y axis is drawn (labels that would
  // overlap are thinned to every 2nd, 5th, 10th ... tick).
  bool XLabelShown(int index) const;
  bool YLabelShown(int index) const;

  // The points nearest to (x, y) within kHitRadius, all at the same spot (clubs tied
  // on a place share one); empty when none.
  std::vector<PointHit> PointsAt(double x, double y) const;
  // The series whose legend entry or line is under (x, y); -1 when none.
  int SeriesAt(double x, double y) const;
  // The index into Bars() of the bar row under (x, y); -1 when none.
  int BarAt(double x, double y) const;
  // The box of a column chart under (x, y); none when there is no box there.
  BoxHit BoxAt(double x, double y) const;

 private:
  void LayOutLines(const ITextMeasure& measure);
  void LayOutLegend(const ITextMeasure& measure, double top, double bottom);
  void LayOutKeys(const ITextMeasure& measure, double top);
  void LayOutBars(const ITextMeasure& measure);
  static int LabelStep(const std::vector<ChartTick>& ticks, double spacing, double needed);

  const ChartModel& m_model;
  double m_width, m_height;
  double m_lineHeight;
  ChartRect m_title, m_plot;
  std::vector<LegendItem> m_legend;
  std::vector<BarItem> m_bars;
  std::vector<ChartRect> m_groupTitles;
  std::vector<ChartRect> m_keys;
  int m_xStep = 1, m_yStep = 1;
};
