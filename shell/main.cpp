// Placeholder until the application object exists.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QString::fromUtf8("ケルボラ V1.00"));
  window.show();
  return app.exec();
}
