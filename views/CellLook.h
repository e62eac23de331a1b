// SPDX-License-Identifier: GPL-3.0-or-later
// Where a list cell's text sits in its cell, on screen and on the printed page.
#pragma once

#include <Qt>

#include "views/ListTable.h"

// FitText's margins; a text is drawn inset by half its margin on each side.
inline constexpr int kFirstCellMargin = 4;
inline constexpr int kCellMargin = 12;

inline int CellMargin(int column) { return column == 0 ? kFirstCellMargin : kCellMargin; }

inline Qt::Alignment AlignmentOf(CellAlign align) {
  switch (align) {
    case CellAlign::kRight:
      return Qt::AlignRight;
    case CellAlign::kCenter:
      return Qt::AlignHCenter;
    case CellAlign::kLeft:
      break;
  }
  return Qt::AlignLeft;
}
