// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DropDownList.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/DropDownListStyle.h"

namespace {

// The item views' text margin on each side, and room for the popup's own frame.
int TextMargin(const QWidget& view) {
  return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
}
constexpr int kPopupFrame = 4;

void FitOpenListToEntries(QComboBox& box) {
  QAbstractItemView* view = box.view();
  view->setTextElideMode(Qt::ElideNone);
  // The open list is a window of its own, whose font the style may set when polished.
  view->window()->ensurePolished();
  view->ensurePolished();
  const QFontMetrics metrics(view->font());
  int width = 0;
  for (int row = 0; row < box.count(); ++row) {
    width = std::max(width, metrics.horizontalAdvance(box.itemText(row)));
  }
  width += 2 * TextMargin(*view) + 2 * view->frameWidth() + kPopupFrame;
  if (box.count() > box.maxVisibleItems()) {
    width +=
        box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
  }
  // The popup container grows to its view's minimum width, never below the box.
  view->setMinimumWidth(width);
}

}  // namespace

CDropDownList::CDropDownList(QWidget* parent) : QComboBox(parent) { setStyle(DropDownListStyle()); }

void CDropDownList::showPopup() {
  FitOpenListToEntries(*this);
  QComboBox::showPopup();
}
