// SPDX-License-Identifier: GPL-3.0-or-later
// 勝点の積み上げ: for each club, in table order, its counted results piled up by date
// (a win's points, a draw's point), its losses hung below the axis one unit each,
// and the points it can still reach drawn open above; the table's zones shaded.
#pragma once

#include <string>

#include "charts/ChartModel.h"

class CSeasonData;

// The keys of the boxes, in this order.
enum StackKey : int { kStackWin = 0, kStackDraw, kStackLoss, kStackReach };

// The chart of `scope` (see season/TableScope.h), titled `title` (Shift-JIS).
ChartModel ComposeStackChart(const CSeasonData& store, int scope, std::string title);
