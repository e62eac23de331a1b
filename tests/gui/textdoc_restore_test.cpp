// SPDX-License-Identifier: GPL-3.0-or-later
// Reopening the text windows that "RecentStatus" lists at start.
#include <QMdiArea>
#include <QTest>

#include "textdoc_fixture.h"

namespace {

TEST_F(TextDocTest, SkipsAbsentAndIncompleteEntriesAndPlacesTheOthers) {
  WriteFile("second.txt", "line 1\nline 2\nline 3\nline 4\n");
  WriteFile("six.txt", "x");
  const QByteArray longName = QByteArray(200, 'n');
  WriteSettings(
      "[Settings]\nEasyHelpView=0\n[RecentStatus]\nChildNo=4\n"
      "ChildPos2=" +
      QByteArray("300,250,700,550,40,2,") + Path("second.txt").toUtf8() +
      "\nChildPos3=0,0,100,100,0,0\nChildPos4=0,0,100,100,0,0," + longName + "\n");
  ASSERT_TRUE(Start());
  ASSERT_EQ(ChildTitles(), QStringList{"second.txt"});
  EXPECT_TRUE(m_ui.messages.isEmpty());  // nothing tried for the skipped entries
  // Converted while the main window was not shown yet: showing it may still shift it by
  // its frame margins.
  const QPoint origin = Frame()->MdiArea()->viewport()->mapToGlobal(QPoint(0, 0));
  EXPECT_NEAR(Active()->x(), 300 - origin.x(), 4);
  EXPECT_NEAR(Active()->y(), 250 - origin.y(), 4);
  EXPECT_EQ(Active()->size(), QSize(400, 300));

  Frame()->show();
  Idle();
  // Caret y 40 lies in the third or fourth line at the 12-pixel font; x 2 at its start.
  const int line = ActiveView()->textCursor().blockNumber();
  EXPECT_GE(line, 2);
  EXPECT_LE(line, 3);
  EXPECT_EQ(ActiveView()->textCursor().positionInBlock(), 0);
}

// Whether the main window opens centred, at its saved place or maximized, a restored
// window's top-left lands on its entry's screen point as the main window is shown.
TEST_F(TextDocTest, RestoredWindowsLandOnTheirScreenPointsAsTheMainWindowOpens) {
  const QString path = WriteFile("a.txt", "a");
  const struct {
    const char* name;
    const char* windowPos;
    bool maximized;
  } frames[] = {
      {"centred", "", false},
      {"normal", "WindowPos=0,1,-1,-1,-1,-1,150,120,950,720\n", false},
      {"maximized", "WindowPos=2,3,-1,-1,-1,-1,100,0,900,700\n", true},
  };
  for (const auto& frame : frames) {
    for (const QPoint entry : {QPoint(300, 300), QPoint(400, 400)}) {
      SCOPED_TRACE(std::string(frame.name) + " " + std::to_string(entry.x()));
      WriteSettings(QByteArray("[Settings]\nEasyHelpView=0\n") + frame.windowPos +
                    "[RecentStatus]\nChildNo=1\nChildPos1=" +
                    QString("%1,%2,%3,%4,0,0,")
                        .arg(entry.x())
                        .arg(entry.y())
                        .arg(entry.x() + 300)
                        .arg(entry.y() + 200)
                        .toUtf8() +
                    path.toUtf8() + "\n");
      ASSERT_TRUE(Start());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
      Idle(50);
      EXPECT_EQ(Frame()->isMaximized(), frame.maximized);
      ASSERT_NE(Active(), nullptr);
      const QPoint origin = Frame()->MdiArea()->viewport()->mapToGlobal(QPoint(0, 0));
      EXPECT_EQ(Active()->pos(), entry - origin) << origin.x() << "," << origin.y();
      EXPECT_EQ(Active()->size(), QSize(300, 200));
      Frame()->close();
      m_app.reset();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

TEST_F(TextDocTest, AnEntryNamingNoFileIsReportedAndTheNextOneStillOpens) {
  WriteFile("there.txt", "here");
  WriteSettings(
      "[Settings]\nEasyHelpView=0\n[RecentStatus]\nChildNo=2\n"
      "ChildPos1=0,0,100,100,0,0,missing.txt\nChildPos2=0,0,200,200,0,0,there.txt\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(ChildTitles(), QStringList{"there.txt"});
  ASSERT_EQ(m_ui.messages.size(), 1);
  EXPECT_TRUE(m_ui.messages[0].startsWith(Path("missing.txt")));
}

TEST_F(TextDocTest, AHugeEntryCountDoesNotStallTheStart) {
  WriteSettings("[Settings]\nEasyHelpView=0\n[RecentStatus]\nChildNo=2147483647\n");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Children().isEmpty());
}

}  // namespace
