// SPDX-License-Identifier: GPL-3.0-or-later
// The columns every printed league table begins with: rank, name, played ... goal
// difference, and in the eras of shoot-outs the wins and losses by how they came.
#pragma once

#include <string_view>
#include <vector>

#include "season/ResultKinds.h"
#include "season/SeasonRecords.h"
#include "tools/export/Tsv.h"

extern const std::vector<std::string_view> kStandingColumns;

// kStandingColumns, then winsRegular ... lossesRegular where `kinds` splits results.
std::vector<std::string_view> StandingColumnsFor(const ResultKinds& kinds);

// The cells of StandingColumnsFor(kinds); points empty in an era without points.
TsvRow StandingCells(const StandingRow& row, const ResultKinds& kinds = {});
