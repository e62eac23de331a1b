// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDate>

#include "platform/UiSeam.h"

// The reporter's box: owned by the active window, titled with the program's name.
void QtPlatform::ShowMessage(const std::string& utf8Text) {
  Ui().ShowMessage(QApplication::activeWindow(), QString::fromStdString(utf8Text));
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtPlatform::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

LocalDate QtPlatform::Today() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}
