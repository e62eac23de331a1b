// SPDX-License-Identifier: GPL-3.0-or-later
// A vertical scroll bar whose thumb, moved a step, is drawn again only where it was and
// where it is: Qt's own draws the whole bar at each step, and its shaded groove costs more
// than the line the pane brings in.
#pragma once

#include <QScrollBar>

class CStepScrollBar : public QScrollBar {
 public:
  explicit CStepScrollBar(QWidget* parent = nullptr);

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect ThumbRect() const;

  QRect m_thumbDrawn;  // where the last paint put the thumb
  int m_valueDrawn = 0;
};
