// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpPane.h"

#include <QEvent>
#include <QFontMetrics>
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
  setFont(DisplayFont());
}

void CHelpPane::SetRows(std::vector<PaneRow> rows) {
  m_rows = std::move(rows);
  update();
}

void CHelpPane::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.fillRect(contentsRect(), Qt::white);
  painter.setClipRect(contentsRect());
  painter.setFont(font());
  const QRect area = TextRect();
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const PaneRow& row = m_rows[r];
    const int top = area.top() + kLineHeight * static_cast<int>(r);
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
