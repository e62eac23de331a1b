// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the round results dialog modally; it reads g_pSeasonData.
#pragma once

class QWidget;

void RunMatchResultDialog(QWidget* owner);
