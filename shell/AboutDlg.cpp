// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "platform/UiFonts.h"
#include "platform/UiSeam.h"
#include "shell/AppIcons.h"
#include "shell/CommandIds.h"

// The constructor builds the whole dialog at fixed positions, without a layout: it sets the font,
// derives the dialog units from it and places each child with them. The children are parented to
// the dialog, which deletes them.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("aboutDialog");
  setWindowTitle(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報(Quorvel)"));
  setFont(DialogFont());
  // The units are worked out from the dialog's font, so setFont has to come first.
  const DialogUnits du(font());
  setFixedSize(du.Size(217, 55));

  auto* icon = new QLabel(this);
  icon->setPixmap(ResourceIcon(Res::kMainFrame).pixmap(32, 32));
  // Only the position is in dialog units; the size stays 32 pixels to match the pixmap.
  icon->setGeometry(QRect(QPoint(du.X(11), du.Y(17)), QSize(32, 32)));

  // This text is replaced at the end of the constructor.
  m_version = new QLabel(QString::fromUtf8("Kelvora Version 1.0"), this);
  m_version->setObjectName("versionLine");
  m_version->setGeometry(du.Rect(40, 10, 119, 8));

  auto* second = new QLabel(QString::fromUtf8("2001年 Jリーグとtotoのデータ館"), this);
  second->setObjectName("secondLine");
  second->setGeometry(du.Rect(40, 25, 119, 8));

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("okButton");
  ok->setDefault(true);
  ok->setGeometry(du.Rect(178, 7, 32, 14));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // As the template's initialisation does: the version line shows the program's name.
  m_version->setText(AppTitle());
}
