// SPDX-License-Identifier: GPL-3.0-or-later
// Open drop-down lists at least as wide as their widest entry: the boxes keep the
// narrow rectangles of their dialog templates, so the closed box may cut a long
// entry, but the open list shows every entry whole (never elided in the middle).
#pragma once

class QComboBox;

// Keeps `box`'s open list wide enough from now on, also when its entries change.
void FitOpenListToEntries(QComboBox& box);
