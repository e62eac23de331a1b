// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpPane.h"

#include <QFontMetrics>
#include <QPainter>

#include "help/HyperText.h"
#include "platform/Cp932.h"
#include "platform/UiFonts.h"

PaneRow MeasureRow(const std::string& line, const LineLinks& links, const QFontMetrics& metrics,
                   int left, int top) {
  PaneRow row{FromCp932(line), {}};
  const int lineWidth = metrics.horizontalAdvance(row.text);
  for (int k = 0; k < links.count; ++k) {
    const std::string_view rest = std::string_view(line).substr(links.start[k]);
    const int x = lineWidth - metrics.horizontalAdvance(FromCp932(rest)) + left;
    PaneLink link{links.word[k], FromCp932(links.word[k]), {}};
    link.rect = QRect(x, top, metrics.horizontalAdvance(link.text), CHelpPane::kLineHeight);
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
  const QFontMetrics metrics(font());
  const QRect area = TextRect();
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const PaneRow& row = m_rows[r];
    const int top = area.top() + kLineHeight * static_cast<int>(r);
    painter.setPen(Qt::black);
    painter.drawText(area.left(), top + metrics.ascent(), row.text);
    // A link covers its black text with white before it is drawn in blue.
    painter.setPen(QColor(0, 0, 255));
    for (const PaneLink& link : row.links) {
      painter.fillRect(link.rect, Qt::white);
      painter.drawText(link.rect.left(), top + metrics.ascent(), link.text);
    }
  }
}
