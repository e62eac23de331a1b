// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpLauncher.h"

#include "help/EasyHelpDlg.h"

// Hands the dialog its file, title and keyword before DoModal; the dialog lives for this call
// only.
void RunEasyHelp(QWidget* owner, const QString& path, const QString& keyword) {
  CEasyHelpDlg dialog(owner);
  dialog.SetFileName(path);
  dialog.SetTitle(keyword);
  dialog.SetKeyword(keyword);
  dialog.DoModal();
}
