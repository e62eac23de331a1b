// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the main icon as hicolor PNG files for the install step:
// <folder>/<size>x<size>/apps/<name>.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "shell/AppIcons.h"
#include "shell/CommandIds.h"

// Renders the main frame's icon at six sizes, from 16 to 256 pixels, and saves each under the
// given folder. It stops with exit code 1 at the first folder or image that cannot be written, and
// returns 2 for a wrong argument count.
int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder> <icon name>\n", argv[0]);
    return 2;
  }
  // Set before the application object exists, because Qt picks its platform plugin while
  // constructing it; offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString dir = QString("%1/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(dir) ||
        !ResourceIconImage(Res::kMainFrame, size).save(dir + "/" + name + ".png")) {
      std::fprintf(stderr, "cannot write the icons to %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
