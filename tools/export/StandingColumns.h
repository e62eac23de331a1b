// SPDX-License-Identifier: GPL-3.0-or-later
// The columns every printed league table begins with: rank, name, played ... goal
// difference.
#pragma once

#include <string_view>
#include <vector>

#include "season/SeasonRecords.h"
#include "tools/export/Tsv.h"

extern const std::vector<std::string_view> kStandingColumns;

TsvRow StandingCells(const StandingRow& row);
