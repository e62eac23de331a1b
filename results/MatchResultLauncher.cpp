#include "results/MatchResultLauncher.h"

// clang-format off
// The store before any Qt header: Qt's "slots" keyword macro would rewrite its members.
#include "season/SeasonData.h"
// clang-format on
#include "results/MatchResultDlg.h"

void RunMatchResultDialog(QWidget* owner) {
  CMatchResultDlg dialog(g_pSeasonData, owner);
  dialog.exec();
}
