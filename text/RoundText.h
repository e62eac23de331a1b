// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// "第12節": a round of a competition in Shift-JIS, as the charts, grids and crowd
// tables name it beside the data's club names.
std::string RoundText(int round);
