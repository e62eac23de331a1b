// SPDX-License-Identifier: GPL-3.0-or-later
// One start-up, ended at the first idle time. Modes: "kelvora" runs the program's own
// start-up in the working directory; "view" does too and then opens the J1 1st-stage
// match table (the first, cold open of a view); "bare" shows an empty QMainWindow + QMdiArea;
// "bars" adds a menu bar, a toolbar and a status bar with Japanese text to it, the
// cost every window with menus pays for fonts and text. One executable for all, so
// that loading and linking cost the same.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "shell/CommandIds.h"
#include "shell/KelvoraApp.h"
#include "shell/MainFrame.h"

namespace {

void AddBars(QMainWindow& window) {
  for (int i = 0; i < 8; ++i) {
    window.menuBar()
        ->addMenu(QString::fromUtf8("データ館(&D)"))
        ->addAction(QString::fromUtf8("2001J11st対戦表"));
  }
  window.addToolBar("toolBar")->addAction("?");
  window.statusBar()->addWidget(new QLabel(QString::fromUtf8("ﾚﾃﾞｨ")), 1);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  QApplication qtApp(argc, argv);
  std::unique_ptr<CKelvoraApp> app;
  std::unique_ptr<QMainWindow> bare;
  const bool view = std::strcmp(argv[1], "view") == 0;
  if (view || std::strcmp(argv[1], "kelvora") == 0) {
    app = std::make_unique<CKelvoraApp>(DefaultShellServices(), "kelvora");
    if (!app->InitInstance()) return 1;
    if (view) app->MainFrame()->Action(Cmd::kJ1FirstMatchTable)->trigger();
  } else {
    bare = std::make_unique<QMainWindow>();
    bare->setCentralWidget(new QMdiArea(bare.get()));
    if (std::strcmp(argv[1], "bars") == 0) AddBars(*bare);
    bare->show();
  }
  // Ends at once: the time to the first idle is what is measured, not the shut-down.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   [] { std::_Exit(0); });
  return QApplication::exec();
}
