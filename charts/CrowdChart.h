// SPDX-License-Identifier: GPL-3.0-or-later
// The 観客数グラフ: one bar per club, its average league home crowd, J1 and J2
// apart and each sorted high to low, the figure on each bar; the hover tells the
// total, the highest and the lowest crowd.
#pragma once

#include <string>
#include <vector>

#include "charts/ChartModel.h"
#include "season/Crowds.h"

ChartModel ComposeCrowdChart(const SeasonCrowds& crowds, std::string title);

// The clubs of `division` (kJ1First or kJ2) in bar order: highest average first,
// equal averages in team-file order.
std::vector<const ClubCrowds*> ClubsByAverage(const SeasonCrowds& crowds, int division);
