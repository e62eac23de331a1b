// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the round results dialog modally; it reads g_pSeasonData.
#pragma once

#include <string>

class CSeasonData;
class QWidget;

void RunMatchResultDialog(QWidget* owner);
// The same, opened on the match of competition `comp`, round `roundNo` (1 up) whose
// home team is `homeTeam` (Shift-JIS).
void RunMatchResultDialogOn(QWidget* owner, int comp, int roundNo, const std::string& homeTeam);
// The same on the matches of `store` (a season other than the chosen one).
void RunMatchResultDialogIn(QWidget* owner, const CSeasonData* store, int comp, int roundNo,
                            const std::string& homeTeam);
