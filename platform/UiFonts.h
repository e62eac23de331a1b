// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the program and the dialog-unit conversion.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

// Fixed-pitch Japanese font at 12 px: the owner-drawn dialogs and the list views.
QFont DisplayFont();
// Proportional Japanese font at 9 pt: dialog templates (About box and the like).
QFont DialogFont();

// Dialog units of a template to pixels, from the dialog font's base units:
// x * avgCharWidth / 4, y * height / 8.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& dialogFont = DialogFont());
  int X(int dlu) const { return dlu * m_baseX / 4; }
  int Y(int dlu) const { return dlu * m_baseY / 8; }
  QRect Rect(int x, int y, int width, int height) const {
    return QRect(X(x), Y(y), X(width), Y(height));
  }
  QSize Size(int width, int height) const { return QSize(X(width), Y(height)); }

 private:
  int m_baseX;
  int m_baseY;
};
