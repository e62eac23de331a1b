// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the round results dialog modally; it reads g_pSeasonData.
#pragma once

#include <string>

class QWidget;

void RunMatchResultDialog(QWidget* owner);
// The same, opened on the match of competition `comp`, round `roundNo` (1 up) whose
// home team is `homeTeam` (Shift-JIS).
void RunMatchResultDialogOn(QWidget* owner, int comp, int roundNo, const std::string& homeTeam);
