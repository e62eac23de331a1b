// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiFonts.h"

#include <QFontMetrics>
#include <QStringList>

// Describes the program's fonts by lists of families in order of preference, and measures the base
// units that turn dialog units into pixels.
QFont DisplayFont() {
  QFont font;
  font.setFamilies(
      QStringList{QString::fromUtf8("ＭＳ ゴシック"), "MS Gothic", "IPAGothic", "Monospace"});
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

QFont DialogFont() {
  QFont font;
  font.setFamilies(
      QStringList{QString::fromUtf8("ＭＳ Ｐゴシック"), "MS PGothic", "IPAPGothic", "Sans Serif"});
  font.setPointSize(9);
  return font;
}

DialogUnits::DialogUnits(const QFont& dialogFont) {
  const QFontMetrics metrics(dialogFont);
  m_baseX = metrics.averageCharWidth();
  m_baseY = metrics.height();
  // Fallbacks keep sizes from collapsing to zero; with a base of 6, X(10) is 10 * 6 / 4 = 15
  // pixels.
  if (m_baseX <= 0) m_baseX = 6;
  if (m_baseY <= 0) m_baseY = 12;
}
