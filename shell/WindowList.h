// SPDX-License-Identifier: GPL-3.0-or-later
// Which open windows the Window menu lists: the first nine, with the active window
// always among them (it takes the ninth place when it comes later); the others are
// reached through "その他のｳｨﾝﾄﾞｳ(&M)...".
#pragma once

#include <vector>

inline constexpr int kWindowMenuEntries = 9;

// Indices into the `windowCount` open windows, in menu order; `activeIndex` is -1 when
// no window is active.
std::vector<int> WindowMenuIndices(int windowCount, int activeIndex);
