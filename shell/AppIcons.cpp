// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every icon is drawn on a 32 x 32 grid and scaled.
void DrawBall(QPainter& p, QPointF centre, qreal radius) {
  // The pen and brush are changed and not restored: on return there is no pen and the brush is
  // black. Callers draw the ball last or must set both again.
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(centre, radius, radius);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawEllipse(centre, radius * 0.35, radius * 0.35);
}

// Draws the sheet from (5, 2) to (27, 30), and leaves its pen and brush set; callers choose their
// own pen before drawing on it.
void DrawPage(QPainter& p, const QColor& paper) {
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.setBrush(paper);
  p.drawRect(QRectF(5, 2, 22, 28));
}

void DrawMain(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(34, 139, 34));
  p.drawRoundedRect(QRectF(1, 4, 30, 24), 3, 3);
  p.setPen(QPen(Qt::white, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(16, 5), QPointF(16, 27));
  p.drawEllipse(QPointF(16, 16), 5, 5);
  // Drawn last so that the ball covers the field markings beneath it.
  DrawBall(p, QPointF(23, 21), 6);
}

void DrawText(QPainter& p) {
  DrawPage(p, Qt::white);
  p.setPen(QPen(QColor(0, 0, 160), 1.5));
  // Five lines at y 8 to 24; the last stops at x 17 instead of 23, like the end of a paragraph.
  for (int y = 8; y <= 24; y += 4) p.drawLine(QPointF(9, y), QPointF(y == 24 ? 17 : 23, y));
}

void DrawGrid(QPainter& p) {
  DrawPage(p, QColor(255, 255, 224));
  p.setPen(QPen(QColor(60, 60, 60), 1));
  // The rules fall at y 9, 16 and 23 and at x 12, 19 and 26, and their ends repeat the edges of
  // DrawPage's sheet, so both must change together.
  for (int y = 9; y < 30; y += 7) p.drawLine(QPointF(5, y), QPointF(27, y));
  for (int x = 12; x < 27; x += 7) p.drawLine(QPointF(x, 2), QPointF(x, 30));
  DrawBall(p, QPointF(23, 24), 5);
}

void DrawStandings(QPainter& p) {
  DrawPage(p, Qt::white);
  const QColor bars[] = {QColor(218, 165, 32), QColor(160, 160, 160), QColor(184, 115, 51)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(bars[i]);
    // The bars start at y 6, 14 and 22 and shrink from 16 to 12 to 8 units wide.
    p.drawRect(QRectF(8, 6 + i * 8, 16 - i * 4, 5));
  }
}

// No text in the icons: a font would cost its loading at every start.
void DrawToto(QPainter& p) {
  p.setPen(QPen(QColor(120, 60, 0), 1.5));
  p.setBrush(QColor(255, 165, 0));
  p.drawRect(QRectF(2, 6, 28, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRectF box(6 + column * 8, 9 + row * 5.5, 5, 3.5);
      // True once in each row, for columns 0, 2 and 1 from the top; that box is drawn full size,
      // while the others shrink from 5 x 3.5 to 2 x 1.5.
      if ((row + column) % 3 == 0) {
        p.drawRect(box);
      } else {
        p.drawRect(box.adjusted(1.5, 1, -1.5, -1));
      }
    }
  }
}

void DrawPayout(QPainter& p) {
  p.setPen(QPen(QColor(120, 90, 0), 1.5));
  p.setBrush(QColor(255, 215, 0));
  // Drawn from the bottom up, so each ellipse overlaps the one below it and the stack reads as
  // coins; the top one spans y 7 to 15.
  for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(6, 22 - i * 5, 20, 8));
  p.setPen(QPen(QColor(120, 90, 0), 1));
  p.drawLine(QPointF(12, 9), QPointF(20, 9));
}

void DrawChart(QPainter& p) {
  DrawPage(p, Qt::white);
  p.setPen(QPen(QColor(0, 114, 178), 2));
  // The y axis points down, so this line rises towards the right and the next one falls. A
  // polyline is not filled, so the sheet's brush has no effect.
  p.drawPolyline(QPolygonF({QPointF(8, 24), QPointF(13, 16), QPointF(18, 19), QPointF(24, 8)}));
  p.setPen(QPen(QColor(213, 94, 0), 2));
  p.drawPolyline(QPolygonF({QPointF(8, 10), QPointF(13, 14), QPointF(18, 12), QPointF(24, 22)}));
}

// An id without a case of its own, 128 included, gets the main window's icon.
void DrawIcon(QPainter& p, int resourceId) {
  switch (resourceId) {
    case 129:
      return DrawText(p);
    case 130:
    case 135:  // a club's matches
      return DrawGrid(p);
    case 131:
    case 134:  // the season records are tables too
    case 136:  // and so are the cross-season ones
      return DrawStandings(p);
    case 132:
      return DrawToto(p);
    case 133:
      return DrawPayout(p);
    case 140:
      return DrawChart(p);
    default:
      return DrawMain(p);
  }
}

}  // namespace

QImage ResourceIconImage(int resourceId, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The divisor is floating point on purpose: size 16 gives a scale of 0.5, where integer division
  // would give 0.
  painter.scale(size / 32.0, size / 32.0);
  DrawIcon(painter, resourceId);
  return image;
}

QIcon ResourceIcon(int resourceId) {
  QIcon icon;
  // Each size is painted from the shapes instead of being resampled from one bitmap.
  for (int size : {16, 32, 48})
    icon.addPixmap(QPixmap::fromImage(ResourceIconImage(resourceId, size)));
  return icon;
}

// A blue book with a white question mark.
QIcon HelpButtonIcon() {
  // Drawn directly in pixels, not on the 32 x 32 grid.
  QImage image(16, 15, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 96), 1));
  p.setBrush(QColor(40, 80, 200));
  p.drawRoundedRect(QRectF(2.5, 0.5, 11, 14), 1.5, 1.5);
  QPainterPath mark;
  mark.moveTo(5.5, 5);
  // The arc starts at 180 degrees, which is the point (5.5, 5) moved to above, and the negative
  // sweep runs clockwise over the top and right to the bottom at (8, 7.5). The line then continues
  // straight down as the stem.
  mark.arcTo(QRectF(5.5, 2.5, 5, 5), 180, -270);
  mark.lineTo(8, 9.5);
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
  // drawPath also fills with the current brush, so it is cleared to leave only the stroke.
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 12), 1, 1);
  return QIcon(QPixmap::fromImage(image));
}
