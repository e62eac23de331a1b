// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SummaryLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

// Sizes a label from font metrics alone and keeps the bare text size between calls. A new text is
// noticed by comparing it with the one measured, while a font change has to empty the cache
// itself.
CSummaryLabel::CSummaryLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QSize CSummaryLabel::sizeHint() const {
  if (m_measuredText != text() || !m_textSize.isValid()) {
    const QFontMetrics metrics(font());
    const QStringList lines = text().split('\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    m_textSize = QSize(width, static_cast<int>(lines.size()) * metrics.height());
    m_measuredText = text();
  }
  // Margins are added on every call, outside the cached size, so changing them needs no new
  // measurement.
  return m_textSize.grownBy(contentsMargins());
}

QSize CSummaryLabel::minimumSizeHint() const { return sizeHint(); }

void CSummaryLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) m_textSize = QSize();
  QLabel::changeEvent(event);
}
