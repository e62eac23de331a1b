// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpArrows.h"

#include <QPainter>
#include <QPolygon>

namespace {

// A left-pointing arrow: the head from the tip at x 2, the shaft to x 13.
QPolygon BackArrow() {
  return QPolygon(QList<QPoint>{{2, 7}, {8, 1}, {8, 5}, {13, 5}, {13, 9}, {8, 9}, {8, 13}});
}

QPolygon Mirrored(const QPolygon& polygon) {
  QPolygon mirrored;
  for (const QPoint& point : polygon)
    mirrored << QPoint(kArrowSize.width() - 1 - point.x(), point.y());
  return mirrored;
}

}  // namespace

QPixmap ArrowPixmap(ArrowDirection direction, bool available) {
  QPixmap pixmap(kArrowSize);
  pixmap.fill(QColor(192, 192, 192));
  const QPolygon arrow = direction == ArrowDirection::Back ? BackArrow() : Mirrored(BackArrow());
  QPainter painter(&pixmap);
  if (available) {
    painter.setPen(Qt::black);
    painter.setBrush(QColor(0, 255, 255));
  } else {
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow.translated(1, 1));
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(QColor(128, 128, 128));
  }
  painter.drawPolygon(arrow);
  return pixmap;
}
