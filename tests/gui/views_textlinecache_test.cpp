// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/UiFonts.h"
#include "views/TextLineCache.h"

namespace {

QImage Blank(int dpi) {
  QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  return image;
}

struct Face {
  QFont font;
  int dpi;
};

// The list font, plain and bold, then a face sized in points on a screen and on a
// device of another resolution (a printer's, say), where its pixels differ.
std::vector<Face> Faces() {
  std::vector<Face> faces;
  for (const bool bold : {false, true}) {
    QFont font = DisplayFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setBold(bold);
    faces.push_back({font, 96});
  }
  faces.push_back({DialogFont(), 96});
  faces.push_back({DialogFont(), 144});
  return faces;
}

// A kept layout draws each text where and as Qt's own drawText does: aligned in cells
// wider and narrower than the text, of even and odd heights, at odd offsets, in each face
// and on each device resolution.
TEST(TextLineCacheTest, ALineIsDrawnPixelForPixelAsDrawTextDrawsIt) {
  const QString texts[] = {QString::fromUtf8("鹿島アントラーズ"),
                           QStringLiteral(" 12"),
                           QStringLiteral("12 "),
                           QStringLiteral("1,234"),
                           QString::fromUtf8("○ 2-1 (延長)"),
                           QString::fromUtf8("第9節 H △2-2"),
                           QStringLiteral("W"),
                           QString::fromUtf8("ﾊﾝｶｸ"),
                           QStringLiteral("  ")};
  const QRect cells[] = {{3, 2, 200, 17}, {10, 5, 31, 18}, {0, 0, 12, 15}, {7, 1, 90, 30}};
  const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
  CTextLineCache cache;
  for (const Face& face : Faces()) {
    for (const QString& text : texts) {
      for (const QRect& cell : cells) {
        for (const Qt::Alignment align : aligns) {
          QImage expected = Blank(face.dpi);
          QImage drawn = Blank(face.dpi);
          for (QImage* image : {&expected, &drawn}) {
            QPainter painter(image);
            painter.setFont(face.font);
            painter.setPen(Qt::darkBlue);
            if (image == &expected)
              painter.drawText(
                  cell, align | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
            else
              cache.Draw(painter, cell, align, text);
          }
          EXPECT_EQ(expected, drawn)
              << text.toStdString() << " in " << face.font.toString().toStdString() << " at "
              << face.dpi << " dpi, align " << align << " in " << cell.x() << "," << cell.y() << " "
              << cell.width() << "x" << cell.height();
        }
      }
    }
  }
}

}  // namespace
