// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchValueBox.h"

#include <QPainter>

#include "platform/UiFonts.h"

namespace {
// Shows one line of text in a framed box. SetValue stores the text and asks for a repaint, and
// painting draws the stored text first and the frame over it, with colours taken from the widget's
// palette.
constexpr int kTextIndent = 3;
}

MatchValueBox::MatchValueBox(QWidget* parent) : QWidget(parent) { setFont(DisplayFont()); }

void MatchValueBox::SetValue(const QString& value) {
  // An unchanged value costs no repaint.
  if (value == m_value) return;
  m_value = value;
  update();
}

void MatchValueBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Opaque mode fills the background behind the characters only, so trailing spaces in the value
  // are painted too.
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(palette().color(QPalette::Button));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect().adjusted(kTextIndent, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_value);
  // The frame last, so that a long text never hides it.
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setPen(palette().color(QPalette::Mid));
  // A one-pixel outline extends one pixel past the rectangle's width and height, so it is shrunk
  // to keep the right and bottom edges inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
