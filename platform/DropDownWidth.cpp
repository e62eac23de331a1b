// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DropDownWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

// The item views' text margin on each side, and room for the popup's own frame.
int TextMargin(const QWidget& view) {
  return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
}
constexpr int kPopupFrame = 4;

void UpdateWidth(QComboBox& box) {
  QAbstractItemView* view = box.view();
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

// Recomputes the width when the box's font changes.
class FontWatch final : public QObject {
 public:
  explicit FontWatch(QComboBox& box) : QObject(&box), m_box(box) { box.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &m_box && event->type() == QEvent::FontChange) UpdateWidth(m_box);
    return false;
  }

 private:
  QComboBox& m_box;
};

}  // namespace

void FitOpenListToEntries(QComboBox& box) {
  box.view()->setTextElideMode(Qt::ElideNone);
  QAbstractItemModel* model = box.model();
  const auto update = [&box] { UpdateWidth(box); };
  QObject::connect(model, &QAbstractItemModel::rowsInserted, &box, update);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, &box, update);
  QObject::connect(model, &QAbstractItemModel::modelReset, &box, update);
  QObject::connect(model, &QAbstractItemModel::dataChanged, &box, update);
  new FontWatch(box);
  UpdateWidth(box);
}
