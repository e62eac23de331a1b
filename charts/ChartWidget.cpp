// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartWidget.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "charts/ChartFiles.h"
#include "charts/ChartPrinting.h"

CChartWidget::CChartWidget(QWidget* parent) : QWidget(parent), m_texts(ChartFont()) {
  setObjectName("ChartWidget");
  setMouseTracking(true);
  setFont(ChartFont());
  setMinimumSize(320, 240);
  setAttribute(Qt::WA_OpaquePaintEvent);
  Relayout();
}

CChartWidget::~CChartWidget() = default;

void CChartWidget::SetModel(ChartModel model) {
  m_model = std::move(model);
  m_highlight = {};
  m_hoverPoints.clear();
  m_hoverBar = -1;
  m_hoverBox = {};
  m_hoverText.clear();
  Relayout();
  update();
}

void CChartWidget::Relayout() {
  m_geometry = std::make_unique<ChartGeometry>(m_model, width(), height(), m_texts);
  m_drawn = QRegion();
  // The kept backdrop stays while what it is drawn from stays.
  BackdropFrame frame = BackdropOf(m_model, *m_geometry);
  if (!(frame == m_backdropFrame)) {
    m_backdropFrame = std::move(frame);
    m_backdropDrawn = QRegion();
  }
}

void CChartWidget::Render(QPainter& painter, QSizeF size) const {
  const ChartGeometry geometry(m_model, size.width(), size.height(), m_texts);
  PaintChart(painter, m_model, geometry, m_texts, m_highlight);
}

void CChartWidget::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  if (m_drawing.size() != size() * ratio || m_drawing.devicePixelRatio() != ratio) {
    m_drawing = QImage(size() * ratio, QImage::Format_RGB32);
    m_drawing.setDevicePixelRatio(ratio);
    m_drawn = QRegion();
  }
  PaintDue(event->region());
  QPainter painter(this);
  // Rect by rect: a copy clipped to a region of several rects goes line by line through
  // Qt's span painter, which hands every 64 lines to a thread of its own.
  for (const QRect& part : event->region()) {
    painter.setClipRect(part);
    painter.drawImage(part.topLeft(), m_drawing,
                      QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
  }
  painter.setClipping(false);
  PaintHover(painter, m_model, *m_geometry, m_hoverPoints, m_hoverBar, m_hoverBox);
}

// The parts of `region` not yet drawn are painted, each on a sheet at least the size of
// the chart (what touches a part is drawn whole there) and copied in: a window covered in
// a cascade shows only a strip or two of its chart. One sheet serves every chart window,
// as large as the largest: made again for each size, it cost fresh pages at every paint.
// The whole chart needs no sheet: it is painted straight into the drawing. (Clipped there
// instead, a line crossing a part's edge would be cut and blended a shade apart.)
void CChartWidget::PaintDue(const QRegion& region) {
  constexpr int kMostParts = 4;
  QRegion due = region.intersected(rect()) - m_drawn;
  if (due.isEmpty()) return;
  if (due.rectCount() > kMostParts) due = due.boundingRect();
  m_drawn += due;
  if (due == QRegion(rect())) {
    PaintPart(m_drawing, rect());
    return;
  }
  static QImage sheet;
  const qreal ratio = m_drawing.devicePixelRatio();
  if (sheet.width() < m_drawing.width() || sheet.height() < m_drawing.height() ||
      sheet.devicePixelRatio() != ratio) {
    sheet = QImage(m_drawing.size().expandedTo(sheet.size()), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
  }
  for (const QRect& part : due) {
    PaintPart(sheet, part);
    const QRectF pixels(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio);
    QPainter drawing(&m_drawing);
    drawing.setCompositionMode(QPainter::CompositionMode_Source);
    drawing.drawImage(QRectF(part), sheet, pixels);
  }
}

// The part on `canvas` (the sheet or the drawing): over the kept backdrop where there is
// one for this chart, its part drawn first where it is missing.
void CChartWidget::PaintPart(QImage& canvas, const QRect& part) {
  const qreal ratio = m_drawing.devicePixelRatio();
  const bool large = 4 * qint64(part.width()) * part.height() >= qint64(width()) * height();
  if (!HasBackdrop(m_model) || (m_backdrop.isNull() && !large)) {
    QPainter painter(&canvas);
    PaintChart(painter, m_model, *m_geometry, m_texts, m_highlight, part);
    return;
  }
  if (m_backdrop.size() != m_drawing.size() || m_backdrop.devicePixelRatio() != ratio) {
    m_backdrop = QImage(m_drawing.size(), QImage::Format_RGB32);
    m_backdrop.setDevicePixelRatio(ratio);
    m_backdropDrawn = QRegion();
  }
  const QRectF pixels(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio);
  if (QRegion(part).subtracted(m_backdropDrawn).isEmpty()) {
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(part), m_backdrop, pixels);
  } else {
    {
      QPainter painter(&canvas);
      PaintBackdrop(painter, m_model, *m_geometry, m_texts, part);
    }
    QPainter backdrop(&m_backdrop);
    backdrop.setCompositionMode(QPainter::CompositionMode_Source);
    backdrop.drawImage(QRectF(part), canvas, pixels);
    m_backdropDrawn += part;
  }
  QPainter painter(&canvas);
  PaintFront(painter, m_model, *m_geometry, m_texts, m_highlight, part);
}

void CChartWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void CChartWidget::mouseMoveEvent(QMouseEvent* event) {
  Hover(event->position(), event->globalPosition().toPoint());
}

// The hover texts of every club on the spot (tied clubs share it), of the bar or of
// the box.
void CChartWidget::Hover(QPointF at, QPoint globalAt) {
  std::vector<PointHit> points = m_geometry->PointsAt(at.x(), at.y());
  const int bar = m_model.IsBarChart() ? m_geometry->BarAt(at.x(), at.y()) : -1;
  const BoxHit box = m_geometry->BoxAt(at.x(), at.y());
  if (points == m_hoverPoints && bar == m_hoverBar && box == m_hoverBox) return;
  m_hoverPoints = std::move(points);
  m_hoverBar = bar;
  m_hoverBox = box;
  QStringList texts;
  if (box.column >= 0) texts << m_texts.Text(m_model.columns[box.column].boxes[box.box].hover);
  for (const PointHit& hit : m_hoverPoints)
    texts << m_texts.Text(m_model.series[hit.series].HoverAt(hit.point));
  if (bar >= 0) {
    const BarItem& item = m_geometry->Bars()[bar];
    texts << m_texts.Text(m_model.groups[item.group].bars[item.bar].hover);
  }
  m_hoverText = texts.join("\n\n");
  if (m_hoverText.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(globalAt, m_hoverText, this);
  }
  update();
}

void CChartWidget::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  m_hoverPoints.clear();
  m_hoverBar = -1;
  m_hoverBox = {};
  m_hoverText.clear();
  update();
}

void CChartWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  Highlight(m_geometry->SeriesAt(event->position().x(), event->position().y()));
}

// A click on a club highlights it; on the same club again, or on nothing, clears.
void CChartWidget::Highlight(int series) {
  SetHighlighted(series == m_highlight.series ? -1 : series);
}

void CChartWidget::SetHighlighted(int series) {
  m_highlight.series =
      series >= 0 && series < static_cast<int>(m_model.series.size()) ? series : -1;
  m_drawn = QRegion();
  update();
}

void CChartWidget::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(QString::fromUtf8("PNG 形式で保存(&P)..."), this,
                 [this] { AskAndSaveChart(*this, ChartFormat::kPng); });
  menu.addAction(QString::fromUtf8("SVG 形式で保存(&S)..."), this,
                 [this] { AskAndSaveChart(*this, ChartFormat::kSvg); });
  menu.addSeparator();
  menu.addAction(QString::fromUtf8("印刷(&R)..."), this, &CChartWidget::OnFilePrint);
  menu.exec(event->globalPos());
}

void CChartWidget::OnFilePrint() { PrintWithDialog(*this, ChartPrintJob(*this)); }
void CChartWidget::OnFilePrintDirect() { PrintDirect(*this, ChartPrintJob(*this)); }
void CChartWidget::OnFilePrintPreview() { PrintPreview(*this, ChartPrintJob(*this)); }
