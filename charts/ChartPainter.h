// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a composed chart with QPainter: on the screen, into a PNG or SVG file and
// on the printer, all from one drawing.
#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "charts/ChartGeometry.h"
#include "charts/ChartModel.h"

class QPainter;

// The chart's texts decoded once each, and their widths in the chart font.
class ChartTexts final : public ITextMeasure {
 public:
  explicit ChartTexts(const QFont& font);
  const QFont& Font() const { return m_font; }
  QString Text(const std::string& cp932) const;
  double Width(const std::string& cp932) const override;
  double LineHeight() const override { return m_lineHeight; }

 private:
  QFont m_font;
  double m_lineHeight;
  mutable QHash<QByteArray, QString> m_decoded;
  mutable QHash<QByteArray, double> m_widths;
};

// The UI font at the size the charts are drawn in.
QFont ChartFont();

struct ChartHighlight {
  int series = -1;  // the club picked by a click; the others are dimmed
};

// The whole chart except the hover marks; with a `part`, only what touches it (its
// pixels come out as in a whole paint, the rest of the device is left unfinished).
void PaintChart(QPainter& painter, const ChartModel& model, const ChartGeometry& geometry,
                const ChartTexts& texts, const ChartHighlight& highlight,
                const QRectF& part = QRectF());

// A line chart in two layers, each with a `part` as PaintChart: its backdrop (the
// ground, title, bands, axes and stage markers), which an as-of change mostly leaves as
// it is, and over it the front (the clubs' lines, band labels and legend). Other charts
// are all front.
bool HasBackdrop(const ChartModel& model);
void PaintBackdrop(QPainter& painter, const ChartModel& model, const ChartGeometry& geometry,
                   const ChartTexts& texts, const QRectF& part = QRectF());
void PaintFront(QPainter& painter, const ChartModel& model, const ChartGeometry& geometry,
                const ChartTexts& texts, const ChartHighlight& highlight,
                const QRectF& part = QRectF());

// What a backdrop is drawn from: equal frames, equal backdrops.
struct BackdropFrame {
  std::string title;
  ChartAxis xAxis, yAxis;
  std::vector<ChartMarker> markers;
  std::vector<ChartBand> bands;
  ChartRect titleRect, plot, yAxisTitle;
  double width = 0, height = 0;
  bool operator==(const BackdropFrame&) const = default;
};
BackdropFrame BackdropOf(const ChartModel& model, const ChartGeometry& geometry);
// Rings round the hovered points, the hovered bar drawn darker, or the hovered box
// outlined.
void PaintHover(QPainter& painter, const ChartModel& model, const ChartGeometry& geometry,
                const std::vector<PointHit>& points, int bar, const BoxHit& box = {});
