#include <QApplication>

#include "shell/KelvoraApp.h"
#include "shell/MainFrame.h"
#include "shell/QtPlatform.h"
#include "shell/TermSignal.h"

int main(int argc, char* argv[]) {
  HoldTerminationSignals();
  QApplication qtApp(argc, argv);
  QtPlatform platform;
  SetPlatform(&platform);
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
