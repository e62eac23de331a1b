// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QMenuBar>

#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DataTitles.h"
#include "shell/DocTemplate.h"
#include "shell/KelvoraDoc.h"
#include "shell_fixture.h"

namespace {

// Checks how commands, document templates, documents and child windows depend on each other. A
// command or a direct call to a template opens a document with a child window, and the tests then
// read window titles, the main caption and the template's document list. Each test that needs the
// frame calls Start itself; the title check works on a static function and does without. Closing
// is followed by Idle, so that removed windows are gone before titles or counts are read.
QString U(const char* text) { return QString::fromUtf8(text); }

struct DataCommand {
  int id;
  int templateId;
  const char* title;
};

// Each row ties a command to the template that must open it and to the exact title of the
// document. Match tables, standings, toto lists and payouts use four different templates.
const DataCommand kDataCommands[] = {
    {Cmd::kJ1FirstMatchTable, Res::kMatch, DataTitle::kJ1FirstMatches},
    {Cmd::kJ1SecondMatchTable, Res::kMatch, DataTitle::kJ1SecondMatches},
    {Cmd::kJ2MatchTable, Res::kMatch, DataTitle::kJ2Matches},
    {Cmd::kJ1FirstStandings, Res::kStandings, DataTitle::kJ1FirstStandings},
    {Cmd::kJ1SecondStandings, Res::kStandings, DataTitle::kJ1SecondStandings},
    {Cmd::kJ2Standings, Res::kStandings, DataTitle::kJ2Standings},
    {Cmd::kTotoResults, Res::kToto, DataTitle::kTotoResults},
    {Cmd::kTotoPredictionList, Res::kToto, DataTitle::kTotoPrediction},
    {Cmd::kTotoPayouts, Res::kTotoShare, DataTitle::kTotoPayouts},
};

TEST_F(ShellTest, EveryDataCommandOpensAFurtherWindowThroughItsTemplate) {
  ASSERT_TRUE(Start());
  for (const DataCommand& command : kDataCommands) {
    SCOPED_TRACE(command.title);
    // The windows of earlier rows stay open, so only those added since this count are examined:
    // for the third command, before is 4 and the windows from index 4 on are its own.
    const int before = static_cast<int>(Children().size());
    Trigger(command.id);
    // A second call must open a new document and not reuse the first. Two windows on one document
    // would get ":1" and ":2" in their titles.
    Trigger(command.id);
    ASSERT_EQ(Children().size(), before + 2);
    for (QMdiSubWindow* window : Children().mid(before)) {
      auto* child = qobject_cast<CChildFrame*>(window);
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(window->windowTitle(), U(command.title));  // two documents: no ":n"
      EXPECT_EQ(child->GetDocument()->GetTitle(), U(command.title));
      EXPECT_EQ(child->GetDocument()->GetDocTemplate()->GetResourceId(), command.templateId);
      EXPECT_FALSE(child->GetDocument()->IsModified());
    }
    EXPECT_EQ(Frame()->windowTitle(), U("ケルボラ V1.00 - ") + U(command.title));
  }
}

TEST_F(ShellTest, DocumentAcceptsExactlyTheNineTitles) {
  for (const char* title : DataTitle::kAll) EXPECT_TRUE(CKelvoraDoc::IsDataViewTitle(U(title)));
  // Case, width, a path in front or a blank behind make it a file name.
  const char* others[] = {"2001j11st対戦表",  "２００１J11st対戦表",  "2001J11st対戦表 ",
                          "./2001TOTOの結果", "2001TOTOの予想リスト", ""};
  // Titles are matched character by character: one lower-case letter, full-width digits or a
  // trailing blank is enough for a refusal, and so is an empty string.
  for (const char* other : others) EXPECT_FALSE(CKelvoraDoc::IsDataViewTitle(U(other))) << other;
}

TEST_F(ShellTest, DataViewReadsNoFileAndTakesTheResolvedPathName) {
  ASSERT_TRUE(Start());
  CKelvoraDoc* doc =
      m_app->Template(Res::kToto)->OpenDocumentFile(U(DataTitle::kTotoResults), true);
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(QFile::exists(U(DataTitle::kTotoResults)));
  // The title is treated like a relative file name and made absolute against the test's own
  // directory, although no such file exists there.
  EXPECT_EQ(doc->GetPathName(), QDir(m_dir.path()).filePath(U(DataTitle::kTotoResults)));
}

TEST_F(ShellTest, RefusedDocumentLeavesNoWindow) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(m_app->Template(Res::kMatch)->OpenDocumentFile("no-such-file.txt", true), nullptr);
  Idle();
  EXPECT_TRUE(Children().isEmpty());
  // A refusal must also leave nothing in the template's list, not only return null and show no
  // window.
  EXPECT_TRUE(m_app->Template(Res::kMatch)->GetDocuments().isEmpty());
}

TEST_F(ShellTest, NewDocumentsAreNumberedFromOne) {
  ASSERT_TRUE(Start());
  CDocTemplate* text = m_app->Template(Res::kText);
  ASSERT_NE(text, nullptr);
  // The number belongs to the run of new documents and is part of the title, unlike the ":n" that
  // marks several windows on one document.
  EXPECT_EQ(text->OpenDocumentFile(QString())->GetTitle(), "Kelvor1");
  EXPECT_EQ(text->OpenDocumentFile(QString())->GetTitle(), "Kelvor2");
}

TEST_F(ShellTest, FurtherWindowsOnOneDocumentAreNumbered) {
  ASSERT_TRUE(Start());
  Trigger(Cmd::kTotoPayouts);
  // Adds a window to the same document, so from the second on even the first window's title gains
  // a number.
  Trigger(Cmd::kWindowNew);
  Trigger(Cmd::kWindowNew);
  const QString title = U(DataTitle::kTotoPayouts);
  EXPECT_EQ(ChildTitles(), QStringList({title + ":1", title + ":2", title + ":3"}));
  auto* active = qobject_cast<CChildFrame*>(Frame()->MdiArea()->activeSubWindow());
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetDocument()->Frames().size(), 3);
  // The main caption shows the document title, without the number.
  EXPECT_EQ(Frame()->windowTitle(), U("ケルボラ V1.00 - ") + title);

  active->close();
  Idle();
  EXPECT_EQ(ChildTitles(), QStringList({title + ":1", title + ":2"}));
  // Closes ":1", and the window that was ":2" ends up with the plain title: numbers are given anew
  // from the windows that remain, and a single window has none.
  Children().front()->close();
  Idle();
  EXPECT_EQ(ChildTitles(), QStringList({title}));
}

TEST_F(ShellTest, NewWindowsTakeThreeQuartersOfTheAreaAndCascade) {
  ASSERT_TRUE(Start());
  // Sets a known frame size and lets the layout settle, since the viewport read below is what the
  // expected window size is worked out from.
  Frame()->resize(1000, 800);
  Idle();
  Trigger(Cmd::kTotoResults);
  Trigger(Cmd::kTotoPayouts);
  const QList<QMdiSubWindow*> windows = Children();
  ASSERT_EQ(windows.size(), 2);
  const QSize area = Frame()->MdiArea()->viewport()->size();
  EXPECT_EQ(windows[0]->size(), area * 3 / 4);
  EXPECT_EQ(windows[0]->pos(), QPoint(0, 0));
  EXPECT_GT(windows[1]->pos().x(), 0);
  // The offset is the same in both directions, so the windows step along a diagonal; its size is
  // left open.
  EXPECT_EQ(windows[1]->pos().x(), windows[1]->pos().y());
}

TEST_F(ShellTest, CaptionFollowsTheActiveDocumentTitle) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame()->windowTitle(), U("ケルボラ V1.00"));
  Trigger(Cmd::kJ2Standings);
  auto* child = qobject_cast<CChildFrame*>(Children().front());
  // Changes the title of an open document, and both the child window and the main caption must
  // follow at once, without a new activation.
  child->GetDocument()->SetPathName(U("2001J2順位表 (第44節 11月24日終了時)"), false);
  EXPECT_EQ(child->windowTitle(), U("2001J2順位表 (第44節 11月24日終了時)"));
  EXPECT_EQ(Frame()->windowTitle(), U("ケルボラ V1.00 - 2001J2順位表 (第44節 11月24日終了時)"));
  child->showMaximized();
  // The brackets mark a maximized child window and must go again when it returns to normal size.
  EXPECT_EQ(Frame()->windowTitle(), U("ケルボラ V1.00 - [2001J2順位表 (第44節 11月24日終了時)]"));
  child->showNormal();
  EXPECT_EQ(Frame()->windowTitle(), U("ケルボラ V1.00 - 2001J2順位表 (第44節 11月24日終了時)"));
  child->close();
  Idle();
  EXPECT_EQ(Frame()->windowTitle(), U("ケルボラ V1.00"));
}

TEST_F(ShellTest, WindowMenuOnlyWhileAChildWindowIsOpen) {
  ASSERT_TRUE(Start());
  QMenu* windowMenu = Frame()->findChild<QMenu*>("windowMenu");
  ASSERT_NE(windowMenu, nullptr);
  QStringList titles;
  for (QAction* action : Frame()->menuBar()->actions()) {
    // Hidden entries are left out: the window menu exists in the menu bar from the start and is
    // only made visible when a child window opens.
    if (action->isVisible()) titles << action->text();
  }
  EXPECT_EQ(titles, QStringList({U("ﾌｧｲﾙ(&F)"), U("表示(&V)"), U("データ館(&D)"), U("ルール館(&R)"),
                                 U("対戦結果(&M)"), U("TOTO館(&T)"), U("記録館(&K)"),
                                 U("グラフ館(&G)"), U("年度(&Y)"), U("ﾍﾙﾌﾟ(&H)")}));
  EXPECT_FALSE(windowMenu->menuAction()->isVisible());
  Trigger(Cmd::kJ1FirstMatchTable);
  Trigger(Cmd::kJ2MatchTable);
  EXPECT_TRUE(windowMenu->menuAction()->isVisible());
  Children().front()->close();
  Idle();
  // One of the two windows is still open, so the menu must stay until the last one is closed.
  EXPECT_TRUE(windowMenu->menuAction()->isVisible());
  Trigger(Cmd::kFileClose);
  Idle();
  EXPECT_TRUE(Children().isEmpty());
  EXPECT_FALSE(windowMenu->menuAction()->isVisible());
}

}  // namespace
