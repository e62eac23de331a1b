// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a drop-down list while it is open: every entry shown whole.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <algorithm>

// Opens `list`, expects its entries unelided within the open list's width, and
// closes it again.
inline void ExpectOpenListShowsEveryEntryWhole(QComboBox& list) {
  list.showPopup();
  QAbstractItemView* view = list.view();
  EXPECT_EQ(view->textElideMode(), Qt::ElideNone);
  int widest = 0;
  for (int row = 0; row < list.count(); ++row) {
    widest = std::max(widest, view->fontMetrics().horizontalAdvance(list.itemText(row)));
  }
  EXPECT_GE(view->viewport()->width(), widest);
  EXPECT_GE(view->window()->width(), list.width());
  list.hidePopup();
}
