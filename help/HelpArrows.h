// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 x 15 arrow images of the help browser's back and forward buttons.
#pragma once

#include <QPixmap>
#include <QSize>

enum class ArrowDirection { Back, Forward };

inline constexpr QSize kArrowSize(16, 15);

// Available: cyan with a black outline; unavailable: grey with a white edge. Both
// on the silver button colour.
QPixmap ArrowPixmap(ArrowDirection direction, bool available);
