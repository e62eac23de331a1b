// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchResultLauncher.h"

#include "platform/UiSeam.h"
#include "results/MatchResultDlg.h"
#include "season/SeasonData.h"

// Builds the results dialog on the stack for one modal run and returns nothing about how it was
// closed. This form keeps the dialog's initial selections; the other two share one path that takes
// an explicit store.
void RunMatchResultDialog(QWidget* owner) {
  CMatchResultDlg dialog(g_pSeasonData, owner);
  dialog.exec();
}

void RunMatchResultDialogOn(QWidget* owner, int comp, int roundNo, const std::string& homeTeam) {
  RunMatchResultDialogIn(owner, g_pSeasonData, comp, roundNo, homeTeam);
}

void RunMatchResultDialogIn(QWidget* owner, const CSeasonData* store, int comp, int roundNo,
                            const std::string& homeTeam) {
  CMatchResultDlg dialog(store, owner);
  // Done before the modal run, so the dialog first appears on the requested match.
  dialog.ChooseMatch(comp, roundNo, homeTeam);
  Ui().RunModal(dialog);
}
