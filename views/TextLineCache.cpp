// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TextLineCache.h"

#include <QPainter>
#include <QTextLayout>

namespace {

// Past this many texts the kept layouts are let go and gathered again.
constexpr std::size_t kMostTexts = 4096;

}  // namespace

CTextLineCache::CTextLineCache() = default;
CTextLineCache::~CTextLineCache() = default;

const QTextLayout& CTextLineCache::LayoutOf(const QFont& font, QPaintDevice* device,
                                            const QString& text) {
  // Fonts equal but for the resolution they are drawn at compare equal.
  const int dpi = device ? device->logicalDpiY() : 0;
  if (!(font == m_font) || dpi != m_dpi || m_layouts.size() >= kMostTexts) {
    m_layouts.clear();
    m_font = font;
    m_dpi = dpi;
  }
  std::unique_ptr<QTextLayout>& kept = m_layouts[text];
  if (!kept) {
    kept = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    kept->setTextOption(option);
    kept->setCacheEnabled(true);
    kept->beginLayout();
    QTextLine line = kept->createLine();
    line.setLineWidth(0x01000000);  // one line however long, as drawText lays it out
    line.setPosition(QPointF(0, 0));
    kept->endLayout();
  }
  return *kept;
}

void CTextLineCache::Draw(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
                          const QString& text) {
  const QTextLine line = LayoutOf(painter.font(), painter.device(), text).lineAt(0);
  if (!line.isValid()) return;
  // Centred on the line's exact height, as drawText centres it (QTextLine::height()
  // rounds it up to whole pixels).
  const qreal y = (rect.height() - (line.ascent() + line.descent())) / 2;
  qreal x = 0;
  if (alignment & Qt::AlignRight)
    x = rect.width() - line.horizontalAdvance();
  else if (alignment & Qt::AlignHCenter)
    x = (rect.width() - line.horizontalAdvance()) / 2;
  line.draw(&painter, QPointF(rect.x() + x, rect.y() + y));
}
