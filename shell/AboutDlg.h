// SPDX-License-Identifier: GPL-3.0-or-later
// The About box, dialog template 100 (217 x 55 dialog units).
#pragma once

#include <QDialog>

class QLabel;

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

 private:
  QLabel* m_version;  // control 1071
};
