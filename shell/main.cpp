#include <QApplication>

#include "shell/KelvoraApp.h"
#include "shell/QtPlatform.h"

int main(int argc, char* argv[]) {
  QApplication qtApp(argc, argv);
  QtPlatform platform;
  SetPlatform(&platform);
  int result = 0;
  {
    CKelvoraApp app;
    if (!app.InitInstance()) return 0;
    result = QApplication::exec();
  }
  SetPlatform(nullptr);
  return result;
}
