// SPDX-License-Identifier: GPL-3.0-or-later
// The chart on the screen: paints the composed chart, shows the hover text of the
// point, bar or box under the pointer, highlights the club clicked in the legend or on
// its line (a second click clears it), and offers saving as PNG or SVG in its
// context menu. The drawing is kept in a pixmap, so that hovering repaints only the
// hover marks.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <vector>

#include "charts/ChartGeometry.h"
#include "charts/ChartModel.h"
#include "charts/ChartPainter.h"

class CChartWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CChartWidget(QWidget* parent = nullptr);
  ~CChartWidget() override;

  void SetModel(ChartModel model);
  const ChartModel& Model() const { return m_model; }
  const ChartGeometry& Geometry() const { return *m_geometry; }
  int Highlighted() const { return m_highlight.series; }
  // -1 clears the highlight.
  void SetHighlighted(int series);
  // The hover text shown for the pointer's last position (UTF-8 as Qt shows it).
  const QString& HoverText() const { return m_hoverText; }

  // The chart's title as Qt text: the proposed file name and the print job's name.
  QString Title() const { return m_texts.Text(m_model.title); }

  // The whole chart, with the highlight shown, laid out for `size` (printing, saving).
  void Render(QPainter& painter, QSizeF size) const;

 public slots:
  void OnFilePrint();         // 57607
  void OnFilePrintDirect();   // 57608
  void OnFilePrintPreview();  // 57609

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Relayout();
  void PaintDue(const QRegion& region);
  void PaintPart(QImage& canvas, const QRect& part);
  void Hover(QPointF at, QPoint globalAt);
  void Highlight(int series);

  ChartModel m_model;
  ChartTexts m_texts;
  std::unique_ptr<ChartGeometry> m_geometry;
  ChartHighlight m_highlight;
  std::vector<PointHit> m_hoverPoints;
  int m_hoverBar = -1;
  BoxHit m_hoverBox;
  QString m_hoverText;
  // The chart as painted so far: only the parts the screen has asked for since the chart
  // last changed (m_drawn) show the current one.
  QImage m_drawing;
  QRegion m_drawn;
  // A line chart's backdrop as drawn so far (m_backdropDrawn), for m_backdropFrame (the
  // model's and layout's, taken at each relayout): an as-of change draws only the front
  // again over it. Kept once a quarter of the chart or
  // more has been drawn at once; a chart seen only in strips does without.
  QImage m_backdrop;
  BackdropFrame m_backdropFrame;
  QRegion m_backdropDrawn;
};
