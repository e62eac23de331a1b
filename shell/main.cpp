// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/QtPlatform.h"
#include "shell/KelvoraApp.h"
#include "shell/MainFrame.h"
#include "shell/TermSignal.h"

// Sets up the application, runs its event loop and takes it down in order. Termination signals are
// blocked before QApplication exists, so threads it starts inherit the block, and are released
// once the platform is set. mainFrameShown is connected before InitInstance so the signal is not
// missed. The inner block destroys the CKelvoraApp while the platform is still set.
int main(int argc, char* argv[]) {
  HoldTerminationSignals();
  QApplication qtApp(argc, argv);
  // Qt's own dialogs and buttons (file and print dialogs, the save question) in Japanese.
  QTranslator qtTranslations;
  if (qtTranslations.load(QLocale(QLocale::Japanese), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qtApp.installTranslator(&qtTranslations);
  }
  QtPlatform platform;
  SetPlatform(&platform);
  EndStartUpOnTerminationSignals();
  int result = 0;
  {
    CKelvoraApp app;
    QObject::connect(&app, &CKelvoraApp::mainFrameShown, &CloseOnTerminationSignals);
    if (!app.InitInstance()) return 0;
    result = QApplication::exec();
  }
  SetPlatform(nullptr);
  return result;
}
