// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellServices.h"

#include <QFile>

#include "help/HelpLauncher.h"
#include "results/MatchResultLauncher.h"
#include "settings/ProfileSettings.h"
#include "shell/SharedObjects.h"

// Binds the real functions to the fields by position, so their order here must follow the order of
// declaration in ShellServices.
ShellServices DefaultShellServices() {
  return {CreateSeasonStore, RunEasyHelp, RunMatchResultDialog, RunMatchResultDialogOn};
}

QString HelpFilePath() {
  return QFile::decodeName(g_profileSettings.GetBaseDir().c_str()) + "/TxtData/Topics.txt";
}
