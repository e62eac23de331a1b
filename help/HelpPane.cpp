// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpPane.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "help/HyperText.h"
#include "platform/Cp932.h"
#include "platform/UiFonts.h"

PaneRow MeasureRow(const std::string& line, const LineLinks& links, const QFontMetrics& metrics,
                   int left) {
  PaneRow row{FromCp932(line), {}};
  const int lineWidth = metrics.horizontalAdvance(row.text);
  for (int k = 0; k < links.count; ++k) {
    const std::string_view rest = std::string_view(line).substr(links.start[k]);
    const int x = lineWidth - metrics.horizontalAdvance(FromCp932(rest)) + left;
    PaneLink link{links.word[k], FromCp932(links.word[k]), {}};
    link.rect = QRect(x, 0, metrics.horizontalAdvance(link.text), CHelpPane::kLineHeight);
    row.links.push_back(std::move(link));
  }
  return row;
}

CHelpPane::CHelpPane(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Sunken);  // etched
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Every pixel is painted (frame, white ground, rows), so a scroll step can move them.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(DisplayFont());
}

void CHelpPane::SetRows(std::vector<PaneRow> rows) {
  m_rows = std::move(rows);
  update();
}

void CHelpPane::ScrollRows(std::vector<PaneRow> rows, int lines) {
  const bool step = (lines == 1 || lines == -1) && rows.size() == m_rows.size();
  m_rows = std::move(rows);
  if (!step) {
    update();
    return;
  }
  const QRect band(contentsRect().left(), TextRect().top(), contentsRect().width(),
                   kLineHeight * static_cast<int>(m_rows.size()));
  scroll(0, -lines * kLineHeight, band);
}

void CHelpPane::paintEvent(QPaintEvent* event) {
  // The frame only when the paint reaches it: a scroll step draws a line inside.
  if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect dirty = event->rect() & contentsRect();
  painter.fillRect(dirty, Qt::white);
  painter.setFont(font());
  const QRect area = TextRect();
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const PaneRow& row = m_rows[r];
    const int top = area.top() + kLineHeight * static_cast<int>(r);
    // Only the rows the paint asks for: after a scroll step, the one that came in. Each
    // is drawn inside its own line, so that moving the lines' pixels is a repaint.
    const QRect line(contentsRect().left(), top, contentsRect().width(), kLineHeight);
    if (!line.intersects(dirty)) continue;
    painter.setClipRect(line & contentsRect());
    painter.setPen(Qt::black);
    painter.drawStaticText(area.left(), top, Layout(row.text));
    // A link covers its black text with white before it is drawn in blue.
    painter.setPen(QColor(0, 0, 255));
    for (const PaneLink& link : row.links) {
      painter.fillRect(link.rect, Qt::white);
      painter.drawStaticText(link.rect.left(), top, Layout(link.text));
    }
  }
}

void CHelpPane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) m_layouts.clear();
  QFrame::changeEvent(event);
}

const QStaticText& CHelpPane::Layout(const QString& text) {
  // A few screens of texts: the lines of a scroll back and forth and their links.
  constexpr qsizetype kKeptTexts = 256;
  auto known = m_layouts.find(text);
  if (known != m_layouts.end()) return *known;
  if (m_layouts.size() >= kKeptTexts) m_layouts.clear();
  QStaticText layout(text);
  layout.setTextFormat(Qt::PlainText);
  layout.setPerformanceHint(QStaticText::AggressiveCaching);
  return *m_layouts.insert(text, layout);
}
