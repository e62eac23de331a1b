// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchResultLauncher.h"

#include "results/MatchResultDlg.h"
#include "season/SeasonData.h"

void RunMatchResultDialog(QWidget* owner) {
  CMatchResultDlg dialog(g_pSeasonData, owner);
  dialog.exec();
}
