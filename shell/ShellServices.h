// SPDX-License-Identifier: GPL-3.0-or-later
// What the shell starts but does not implement: the season store, the help browser
// and the round results dialog. The program uses the real ones; tests substitute
// their own to watch the order of start-up and the status text around a dialog.
#pragma once

#include <QString>
#include <functional>
#include <string>

class CMessageWnd;
class CSeasonData;
class QWidget;

struct ShellServices {
  std::function<CSeasonData*(CMessageWnd* reporter, const std::string& baseDir)> createStore;
  std::function<void(QWidget* owner, const QString& path, const QString& keyword)> runHelp;
  std::function<void(QWidget* owner)> runMatchResults;
  // The same dialog opened on one match (competition, round from 1, home team in
  // Shift-JIS).
  std::function<void(QWidget* owner, int comp, int roundNo, const std::string& homeTeam)>
      runMatchResultOn;
};

ShellServices DefaultShellServices();

// "<base folder>/TxtData/Topics.txt": the one file of every help command.
QString HelpFilePath();
