// SPDX-License-Identifier: GPL-3.0-or-later
// Cascading MDI child windows the way the platform places them: three quarters of the
// area, each further window one caption height lower and to the right, starting over at
// the corner when the next one would leave the area.
#pragma once

#include <QRect>

class QMdiArea;
class QWidget;

// The place of the `index`-th cascaded window (from 0) of `area`; `child` gives the
// caption height of its style.
QRect CascadeRect(const QMdiArea& area, const QWidget& child, int index);

// "重ねて表示": every window that is not minimized, bottom of the stack first, so that
// the windows keep their stacking and the active one stays on top and active.
void CascadeWindows(QMdiArea& area);
