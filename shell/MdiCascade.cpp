// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MdiCascade.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>

// Works only from the current viewport size and `index`, so the same index gives a new place after
// the area is resized.
QRect CascadeRect(const QMdiArea& area, const QWidget& child, int index) {
  const QSize space = area.viewport()->size();
  const QSize size = space * 3 / 4;
  const int step =
      std::max(1, child.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &child));
  // The smaller slack limits the diagonal: in an 800 x 600 area with a 30-pixel caption, min(200,
  // 150) / 30 + 1 = 6 places, so index 6 is back at the corner.
  const int positions = std::max(
      1, std::min(space.width() - size.width(), space.height() - size.height()) / step + 1);
  const int offset = (index % positions) * step;
  return QRect(QPoint(offset, offset), size);
}

void CascadeWindows(QMdiArea& area) {
  QMdiSubWindow* active = area.activeSubWindow();
  int index = 0;
  for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder)) {
    if (window->isHidden() || window->isMinimized()) continue;
    if (window->isMaximized()) window->showNormal();
    window->setGeometry(CascadeRect(area, *window, index++));
    window->raise();
  }
  // Set last, because showing and raising windows in the loop can move the activation.
  if (active && !active->isMinimized()) area.setActiveSubWindow(active);
}
