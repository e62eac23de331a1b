// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/StepScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

CStepScrollBar::CStepScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

QRect CStepScrollBar::ThumbRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

// The thumb's outline lies a pixel outside its rectangle, and at either end the arrow
// buttons change their look too: the whole bar is drawn then.
void CStepScrollBar::sliderChange(SliderChange change) {
  const auto atEnd = [this](int value) { return value <= minimum() || value >= maximum(); };
  if (change != SliderValueChange || m_thumbDrawn.isNull() || atEnd(m_valueDrawn) ||
      atEnd(value())) {
    QScrollBar::sliderChange(change);
    return;
  }
  constexpr int kOutline = 2;
  update((m_thumbDrawn | ThumbRect()).adjusted(0, -kOutline, 0, kOutline));
}

void CStepScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  m_thumbDrawn = ThumbRect();
  m_valueDrawn = value();
}
