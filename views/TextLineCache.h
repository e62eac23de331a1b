// SPDX-License-Identifier: GPL-3.0-or-later
// One line of text drawn as QPainter::drawText draws it in a rectangle, vertically
// centred and unclipped, from a layout kept per font and text. The cells of a list
// repeat a small vocabulary (figures, club names, dates, marks), and shaping each anew
// was most of the cost of painting them.
#pragma once

#include <QFont>
#include <QString>
#include <memory>
#include <unordered_map>

class QPaintDevice;
class QPainter;
class QRect;
class QTextLayout;

class CTextLineCache {
 public:
  CTextLineCache();
  ~CTextLineCache();
  CTextLineCache(const CTextLineCache&) = delete;
  CTextLineCache& operator=(const CTextLineCache&) = delete;

  // As painter.drawText(rect, alignment | Qt::AlignVCenter | Qt::TextSingleLine |
  // Qt::TextDontClip, text), pixel for pixel; `alignment` is left, right or centred.
  void Draw(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

 private:
  const QTextLayout& LayoutOf(const QFont& font, QPaintDevice* device, const QString& text);

  QFont m_font;  // the font and device resolution of the kept layouts
  int m_dpi = 0;
  std::unordered_map<QString, std::unique_ptr<QTextLayout>> m_layouts;
};
