// SPDX-License-Identifier: GPL-3.0-or-later
// Drop-down lists whose open list is at least as wide as its widest entry: the boxes
// keep the narrow rectangles of their dialog templates, so the closed box may cut a
// long entry, but the open list shows every entry whole (never elided in the middle).
#pragma once

#include <QComboBox>

class CDropDownList : public QComboBox {
  Q_OBJECT

 public:
  // Every list has the program's drop-down list style (DropDownListStyle) from the
  // start, before anything can make its open list.
  explicit CDropDownList(QWidget* parent = nullptr);

  // Measures the entries as the list opens, not as it is filled: the help browser's
  // lists hold a thousand entries each and are mostly never opened.
  void showPopup() override;
};
