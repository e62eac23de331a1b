// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own icons, painted in code: 128 the main window, 129 to 133 and 140
// one per document template, and the 16 x 15 image of the toolbar's help button.
#pragma once

#include <QIcon>
#include <QImage>

QIcon ResourceIcon(int resourceId);
// One image of icon `resourceId` at `size` x `size` pixels (also used by the install
// step to write the hicolor PNG files).
QImage ResourceIconImage(int resourceId, int size);
QIcon HelpButtonIcon();
