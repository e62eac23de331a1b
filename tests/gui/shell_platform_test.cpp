// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop behind the core's platform seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>

#include "platform/QtPlatform.h"
#include "season/MessageWnd.h"
#include "support/ScriptedUi.h"

namespace {

// Checks QtPlatform by itself, without a started program: a read error reported by CMessageWnd
// must arrive as one message in ScriptedUi, and the wait cursor and the date must agree with Qt's
// own.
TEST(ShellQtPlatform, ReporterBoxGoesThroughTheUiSeam) {
  ScriptedUi ui;
  QtPlatform platform;
  IPlatform* previous = SetPlatform(&platform);
  CMessageWnd reporter;
  EXPECT_EQ(reporter.ReportReadError("/data/Data/2001J11Team.txt"), -1);
  // Restored before platform goes out of scope, or the global pointer would refer to a dead
  // object.
  SetPlatform(previous);
  EXPECT_EQ(ui.messages, QStringList({QString::fromUtf8(
                             "/data/Data/2001J11Team.txt\nファイル を読み出し出来ません.")}));
}

TEST(ShellQtPlatform, WaitCursorAndToday) {
  QtPlatform platform;
  platform.BeginWaitCursor();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  platform.EndWaitCursor();
  // One end undoes one begin, so no override cursor is left.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  const LocalDate today = platform.Today();
  EXPECT_EQ(QDate(today.year, today.month, today.day), QDate::currentDate());
}

}  // namespace
