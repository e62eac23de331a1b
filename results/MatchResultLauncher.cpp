#include "results/MatchResultLauncher.h"

#include "results/MatchResultDlg.h"
#include "season/SeasonData.h"

void RunMatchResultDialog(QWidget* owner) {
  CMatchResultDlg dialog(g_pSeasonData, owner);
  dialog.exec();
}
