// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the menus, the toolbar and the keys that are not data views.
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "platform/UiFonts.h"
#include "shell/AboutDlg.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/DocTemplate.h"
#include "shell_fixture.h"
#include "views/ListViewEx.h"

namespace {

// Fires the main frame's commands in a started application and checks what follows: menu texts,
// tips, keys, window layout and dialogs. The fixture writes the settings and starts the
// application, then a test calls Trigger and reads the state back through Frame, Children or the
// active sub window. Modal dialogs are answered by the onModal callback of m_ui, which has to be
// set before the command that opens the dialog. After a child window is closed, Idle must run
// before the windows are counted. Literals with Japanese text pass through U, which decodes them
// as UTF-8.
QString U(const char* text) { return QString::fromUtf8(text); }

class ShellCommands : public ShellTest {
 protected:
  // The settings file must be written before Start. A failed ASSERT in SetUp keeps the test body
  // from running, so the tests can rely on a started frame.
  void SetUp() override {
    ShellTest::SetUp();
    WriteSettings("[Settings]\nEasyHelpView=0\n");
    ASSERT_TRUE(Start());
  }
};

TEST_F(ShellCommands, MenusHoldTheItemsInOrderWithPromptsAndTooltips) {
  Trigger(Cmd::kTotoResults);  // the child menu, with the Window popup
  QStringList layout;
  // Flattens each menu to one line, with "-" for a separator, so that a single comparison covers
  // the items, their order and their grouping. Each entry of the menu bar needs a menu of its own,
  // even the match results entry, whose menu holds just one item.
  for (QAction* popup : Frame()->menuBar()->actions()) {
    QStringList items;
    for (QAction* item : popup->menu()->actions())
      items << (item->isSeparator() ? "-" : item->text());
    layout << popup->text() + ": " + items.join(" | ");
  }
  EXPECT_EQ(layout,
            QStringList({
                U("ﾌｧｲﾙ(&F): 閉じる(&C) | - | CSV に書き出し(&E)... | - | 印刷(&P)... | "
                  "印刷ﾌﾟﾚﾋﾞｭｰ(&V) | ﾌﾟﾘﾝﾀの設定(&R)... | - | 記録の更新(&U)... | "
                  "記録ファイルの取り込み(&I)... | - | 最新のﾌｧｲﾙ | - | Kelvoraの終了(&X)"),
                U("表示(&V): ﾂｰﾙ ﾊﾞｰ(&T) | ｽﾃｰﾀｽ ﾊﾞｰ(&S) | - | 基準日(&D)..."),
                U("データ館(&D): 2001J11st対戦表 | 2001J12nd対戦表 | 2001J2対戦表 | - | "
                  "2001J11st順位表 | 2001J12nd順位表 | 2001J2順位表 | - | ホーム成績 | "
                  "アウェイ成績 | 直近成績 | 優勝・降格の行方"),
                U("ルール館(&R): 2001J1 リーグ | 2001J2 リーグ | スポーツ振興くじ"),
                U("対戦結果(&M): 対戦結果(&M)"),
                U("TOTO館(&T): TOTOの結果 | TOTOの配当 | TOTOの確率"),
                U("記録館(&K): 2001J1年間順位表 | - | 2001J11st星取表 | 2001J12nd星取表 | "
                  "2001J2星取表 | - | 2001クラブ別成績 | 2001カップ戦・チャンピオンシップ | "
                  "2001観客動員 | - | 2001シーズンの記録 | - | クラブ史 | 対戦成績 | J1通算成績 | "
                  "J2通算成績 | J3通算成績 | リーグ記録"),
                U("グラフ館(&G): 2001J11st順位推移 | 2001J12nd順位推移 | "
                  "2001J1年間順位推移 | 2001J2順位推移 | - | 2001J11st勝点推移 | "
                  "2001J12nd勝点推移 | 2001J1年間勝点推移 | 2001J2勝点推移 | - | "
                  "2001J11st勝点の積み上げ | 2001J12nd勝点の積み上げ | 2001J1年間勝点の積み上げ | "
                  "2001J2勝点の積み上げ | - | 2001観客数グラフ"),
                U("年度(&Y): 1990年代 | 2000年代 | 2010年代"),
                U("ｳｨﾝﾄﾞｳ(&W): 新しいｳｨﾝﾄﾞｳを開く(&N) | 重ねて表示(&C) | 並べて表示(&T) | "
                  "ｱｲｺﾝの整列(&A)"),
                U("ﾍﾙﾌﾟ(&H): 目次(&C) | - | ﾊﾞｰｼﾞｮﾝ情報(Quorvel)(&A)..."),
            }));
  EXPECT_FALSE(Frame()->Action(Cmd::kFileMru)->isEnabled());
  // Walks the command table itself, so a new entry there is checked without a change here; it
  // needs an action in the frame whose status tip is the entry's prompt.
  for (const CommandText& entry : CommandTexts()) {
    QAction* action = Frame()->Action(entry.id);
    ASSERT_NE(action, nullptr) << entry.id;
    EXPECT_EQ(action->statusTip(), U(entry.prompt)) << entry.id;
  }
  // The tooltip carries the year, although the menu item for the same command reads only
  // "TOTOの配当".
  EXPECT_EQ(Frame()->Action(Cmd::kTotoPayouts)->toolTip(), U("2001TOTOの配当"));
  EXPECT_EQ(Frame()->Action(Cmd::kHelpContents)->statusTip(), U("目次を表示"));
  EXPECT_EQ(Frame()->Action(Cmd::kJ1YearStandings)->statusTip(),
            U("2001J1リーグ年間順位表を表示します。"));
  EXPECT_EQ(Frame()->Action(Cmd::kCups)->toolTip(), U("2001カップ戦・チャンピオンシップ"));
}

// Every menu draws in one face that holds Japanese, so an item's digits come from the
// same font whether kana, kanji or Latin letters follow them ("2001クラブ別成績",
// "2001J1年間順位表"): with a Latin first face, the font of the script after them did.
TEST_F(ShellCommands, EveryMenuDrawsItsItemsInOneJapaneseFace) {
  // QFontInfo tells which font is really used, while QFont would only repeat the family that was
  // asked for. The menu bar's face is the reference for all the popups.
  const QString family = QFontInfo(Frame()->menuBar()->font()).family();
  EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
      << family.toStdString();
  for (QAction* popup : Frame()->menuBar()->actions()) {
    ASSERT_NE(popup->menu(), nullptr);
    EXPECT_EQ(QFontInfo(popup->menu()->font()).family(), family) << popup->text().toStdString();
  }
}

// The table file commands are in the File menu only while a list view is active; the
// print key stays with every window.
TEST_F(ShellCommands, TableFileCommandsFollowTheActiveWindow) {
  // Reads the menu afresh at each call, because its items change with the active window.
  // Separators are left out, so the counts below are counts of commands.
  const auto fileItems = [this] {
    QStringList items;
    for (QAction* item : Frame()->FileMenu()->actions())
      if (!item->isSeparator()) items << item->text();
    return items;
  };
  // The five commands that are there without a table. A list view adds four, the CSV export and
  // the three for printing, which gives the 9 expected further down.
  const QStringList bare = {U("閉じる(&C)"), U("記録の更新(&U)..."),
                            U("記録ファイルの取り込み(&I)..."), U("最新のﾌｧｲﾙ"),
                            U("Kelvoraの終了(&X)")};
  EXPECT_EQ(fileItems(), bare);
  Trigger(Cmd::kJ2Standings);
  EXPECT_TRUE(fileItems().contains(U("CSV に書き出し(&E)...")));
  // The rows' context menu says in the status bar what the commands say.
  auto* list = qobject_cast<CListViewEx*>(Frame()->ActiveChild()->GetView());
  ASSERT_NE(list, nullptr);
  // The menu is created without a parent, so the unique_ptr is its owner and deletes it at the end
  // of the test.
  const std::unique_ptr<QMenu> menu(list->NewContextMenu(nullptr));
  // The ids stand at the positions of the menu's entries. The 0 holds the place of the third
  // entry, which has no command to compare and is skipped in the loop.
  const int ids[] = {Cmd::kEditCopy, Cmd::kEditSelectAll, 0, Cmd::kFileExportCsv, Cmd::kFilePrint};
  ASSERT_EQ(menu->actions().size(), 5);
  for (int i = 0; i < 5; ++i) {
    if (ids[i] == 0) continue;
    EXPECT_EQ(menu->actions()[i]->statusTip(), Frame()->Action(ids[i])->statusTip()) << ids[i];
  }
  EXPECT_EQ(fileItems().size(), 9);
  Trigger(Cmd::kFileNew);
  EXPECT_EQ(fileItems(), bare);
  EXPECT_EQ(Frame()->Action(Cmd::kFilePrint)->shortcuts(), QList({QKeySequence("Ctrl+P")}));
  // The print action has left the File menu at this point but must stay enabled, or its key would
  // do nothing in this window.
  EXPECT_TRUE(Frame()->Action(Cmd::kFilePrint)->isEnabled());
  // Going back to the earlier window must bring the four commands back, so the menu follows
  // activation and not just the opening of a window.
  Trigger(Cmd::kPrevPane);
  EXPECT_EQ(fileItems().size(), 9);
  EXPECT_TRUE(Frame()->Action(Cmd::kFileExportCsv)->isEnabled());
  // A window made of a chooser, a list and a summary passes the commands to its list.
  Trigger(Cmd::kClubSeason);
  EXPECT_EQ(fileItems().size(), 9);
  EXPECT_TRUE(Frame()->Action(Cmd::kFileExportCsv)->isEnabled());
  // A chart prints through the same commands; it has no table for a CSV file.
  Trigger(Cmd::kChartJ2Positions);
  EXPECT_EQ(fileItems().size(), 9);
  // The count is still 9 for a chart: the CSV item stays in the menu and is only disabled.
  EXPECT_FALSE(Frame()->Action(Cmd::kFileExportCsv)->isEnabled());
  for (int id : {Cmd::kFileExportCsv, Cmd::kFilePrintPreview, Cmd::kEditSelectAll}) {
    EXPECT_FALSE(Frame()->Action(id)->statusTip().isEmpty()) << id;
    EXPECT_FALSE(Frame()->Action(id)->toolTip().isEmpty()) << id;
  }
}

TEST_F(ShellCommands, ToolbarHasTheOneHelpButtonAndTheAsOfDate) {
  const QList<QAction*> buttons = Frame()->ToolBar()->actions();
  // The help button, the season list, a separator, the as-of control.
  ASSERT_EQ(buttons.size(), 4);
  // Compares pointers: the button and the Help menu item are one action, so text, tip and enabled
  // state cannot drift apart.
  EXPECT_EQ(buttons.front(), Frame()->Action(Cmd::kHelpContents));
  // The season list and the date control are widgets placed in the toolbar, so they are reached
  // through widgetForAction and told apart by object name.
  EXPECT_EQ(Frame()->ToolBar()->widgetForAction(buttons[1])->objectName(), "seasonBox");
  EXPECT_TRUE(buttons[2]->isSeparator());
  EXPECT_EQ(Frame()->ToolBar()->widgetForAction(buttons[3])->objectName(), "asOfDate");
  EXPECT_EQ(Frame()->ToolBar()->iconSize(), QSize(16, 15));
  // The icon comes in exactly the size the toolbar asks for, so it is drawn without scaling.
  EXPECT_EQ(buttons.front()->icon().availableSizes(), QList<QSize>({QSize(16, 15)}));
}

TEST_F(ShellCommands, AcceleratorTable) {
  // The order within a row counts, since shortcuts() is compared as a list and Qt treats its first
  // entry as the primary key, the one a menu shows. The last row covers a command that must have
  // no key.
  const std::pair<int, QList<QKeySequence>> keys[] = {
      {Cmd::kFileNew, {QKeySequence("Ctrl+N")}},
      {Cmd::kFileOpen, {QKeySequence("Ctrl+O")}},
      {Cmd::kFileSave, {QKeySequence("Ctrl+S")}},
      {Cmd::kFilePrint, {QKeySequence("Ctrl+P")}},
      {Cmd::kEditUndo, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
      {Cmd::kEditCut, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
      {Cmd::kEditCopy, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
      {Cmd::kEditPaste, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
      {Cmd::kNextPane, {QKeySequence("F6")}},
      {Cmd::kPrevPane, {QKeySequence("Shift+F6")}},
      {Cmd::kTotoResults, {}},
  };
  for (const auto& [id, sequences] : keys)
    EXPECT_EQ(Frame()->Action(id)->shortcuts(), sequences) << id;
}

TEST_F(ShellCommands, NextAndPreviousPaneCycleTheChildWindows) {
  // Three windows are needed: with two, next and previous would lead to the same window and a
  // mix-up of the directions would go unnoticed.
  Trigger(Cmd::kJ1FirstMatchTable);
  Trigger(Cmd::kJ2MatchTable);
  Trigger(Cmd::kTotoResults);
  auto activeTitle = [this] { return Frame()->MdiArea()->activeSubWindow()->windowTitle(); };
  EXPECT_EQ(activeTitle(), U("2001TOTOの結果"));
  Trigger(Cmd::kNextPane);
  const QString afterNext = activeTitle();
  // Which window comes next is left open; it must be another one, and the step back must return to
  // the start.
  EXPECT_NE(afterNext, U("2001TOTOの結果"));
  Trigger(Cmd::kPrevPane);
  EXPECT_EQ(activeTitle(), U("2001TOTOの結果"));
}

TEST_F(ShellCommands, RoundResultsAndAbout) {
  Trigger(Cmd::kMatchResult);
  EXPECT_EQ(events.last(), "results");

  QString versionLine;
  QSize size;
  QString okText;
  // The callback runs while the dialog exists, so the texts and the size are copied out there and
  // checked after the command has returned.
  m_ui.onModal = [&](QDialog& dialog) {
    versionLine = dialog.findChild<QLabel*>("versionLine")->text();
    size = dialog.size();
    okText = dialog.findChild<QPushButton*>("okButton")->text();
    return int(QDialog::Accepted);
  };
  Trigger(Cmd::kAppAbout);
  // The list holds the about dialog alone, so the results command before it was seen as an event
  // and not as a dialog of m_ui.
  EXPECT_EQ(m_ui.dialogs, QStringList({U("ﾊﾞｰｼﾞｮﾝ情報(Quorvel)")}));
  EXPECT_EQ(versionLine, U("ケルボラ V1.00"));
  EXPECT_EQ(okText, "OK");
  // The size is given in dialog units, which depend on the font, and is converted to pixels here
  // rather than written as a fixed pixel size.
  const DialogUnits du;
  EXPECT_EQ(size, du.Size(217, 55));
}

TEST_F(ShellCommands, WindowArrangements) {
  for (int i = 0; i < 3; ++i) Trigger(Cmd::kTotoPayouts);
  Trigger(Cmd::kWindowTileHorz);
  const QList<QMdiSubWindow*> windows = Children();
  const int width = Frame()->MdiArea()->viewport()->width();
  // Each window must start where the one above it ends: with heights of 200 the expected tops are
  // 0, 200 and 400. Summing the real heights allows for a remainder in the division.
  int y = 0;
  for (QMdiSubWindow* window : windows) {
    EXPECT_EQ(window->geometry().x(), 0);
    EXPECT_EQ(window->geometry().y(), y);
    EXPECT_EQ(window->geometry().width(), width);
    y += window->geometry().height();
  }
  // One window is maximized first, to show that cascading brings it back to normal size.
  windows[1]->showMaximized();
  windows[2]->setFocus();
  Frame()->MdiArea()->setActiveSubWindow(windows[2]);
  Trigger(Cmd::kWindowCascade);
  // As the platform cascades: all of one size, three quarters of the area, each one
  // caption height below and right of the one before; the active window stays on top.
  const QSize area = Frame()->MdiArea()->viewport()->size();
  // The caption height is asked from the style, as it differs between styles. With a step of 20
  // the three windows stand at (0,0), (20,20) and (40,40).
  const int step = windows[0]->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows[0]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(windows[i]->isMaximized()) << i;
    EXPECT_EQ(windows[i]->geometry(), QRect(QPoint(i * step, i * step), area * 3 / 4)) << i;
  }
  EXPECT_EQ(Frame()->MdiArea()->activeSubWindow(), windows[2]);
  // In stacking order the topmost window comes last.
  EXPECT_EQ(Frame()->MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), windows[2]);
  windows[0]->showMinimized();
  windows[1]->showMinimized();
  Trigger(Cmd::kWindowArrange);
  const int bottom = Frame()->MdiArea()->viewport()->rect().bottom();
  EXPECT_EQ(windows[0]->geometry().bottom(), bottom);
  EXPECT_EQ(windows[1]->geometry().bottom(), bottom);
  // The + 1 is needed because QRect::right() is left + width - 1, the last column inside the
  // rectangle; so the two minimized windows touch without a gap.
  EXPECT_EQ(windows[1]->geometry().left(), windows[0]->geometry().right() + 1);
}

TEST_F(ShellCommands, ViewMenuShowsAndHidesTheBars) {
  // A child of a hidden window never counts as visible, so the frame must be shown before the bars
  // can be tested.
  Frame()->show();
  Trigger(Cmd::kViewToolBar);
  EXPECT_FALSE(Frame()->ToolBar()->isVisible());
  EXPECT_FALSE(Frame()->Action(Cmd::kViewToolBar)->isChecked());
  Trigger(Cmd::kViewToolBar);
  EXPECT_TRUE(Frame()->ToolBar()->isVisible());
  Trigger(Cmd::kViewStatusBar);
  EXPECT_FALSE(Frame()->statusBar()->isVisible());
  Trigger(Cmd::kViewStatusBar);
  EXPECT_TRUE(Frame()->statusBar()->isVisible());
}

TEST_F(ShellCommands, EditCommandsReachOnlyAViewThatHasThem) {
  Trigger(Cmd::kFileNew);  // not connected here: the text commands add it
  // An empty name asks the template for a new document instead of opening a file.
  m_app->Template(Res::kText)->OpenDocumentFile(QString());
  auto* editor = Frame()->MdiArea()->activeSubWindow()->widget();
  // The editor is handled only through its meta-object, by slot and property names, so the test
  // needs no knowledge of its class. This check stops the test early if the view has no text
  // commands.
  ASSERT_TRUE(editor->metaObject()->indexOfMethod("paste()") >= 0);
  editor->setProperty("plainText", "abc");
  QMetaObject::invokeMethod(editor, "selectAll");
  Trigger(Cmd::kEditCut);
  EXPECT_EQ(editor->property("plainText").toString(), "");
  Trigger(Cmd::kEditUndo);
  EXPECT_EQ(editor->property("plainText").toString(), "abc");
  Trigger(Cmd::kTotoResults);  // a list view: the same commands do nothing
  // The editor is still open behind the list view; the paste goes by the active window and must
  // leave the editor's text as it was.
  Trigger(Cmd::kEditPaste);
  EXPECT_EQ(editor->property("plainText").toString(), "abc");
}

// Emits aboutToShow by hand, as opening the menu would, so that the entries are brought up to date
// before they are read. Window entries are recognised by their "windowEntry" property; the fixed
// commands of the menu lack it and are passed over.
QStringList WindowEntries(QMenu* menu) {
  emit menu->aboutToShow();
  QStringList entries;
  for (QAction* action : menu->actions()) {
    if (action->property("windowEntry").toBool() && !action->isSeparator())
      entries << action->text();
  }
  return entries;
}

TEST_F(ShellCommands, WindowMenuListsNineWindowsAndChoosesAmongAllOfThem) {
  QMenu* menu = Frame()->findChild<QMenu*>("windowMenu");
  ASSERT_TRUE(menu);
  // Nine is the limit: all the windows still have their own entry, and the tenth entry that opens
  // the full list is not there yet.
  for (int i = 0; i < 9; ++i) Trigger(Cmd::kTotoPayouts);
  QStringList entries = WindowEntries(menu);
  ASSERT_EQ(entries.size(), 9);
  EXPECT_TRUE(entries.last().startsWith("&9 "));
  for (int i = 0; i < 3; ++i) Trigger(Cmd::kJ2Standings);
  // Twelve windows: nine entries, the active (latest) one in the ninth place, then the
  // entry that opens the list of all.
  entries = WindowEntries(menu);
  ASSERT_EQ(entries.size(), 10);
  // The latest window is the twelfth, beyond the first nine, and takes the ninth place so that the
  // active window is always among the entries.
  EXPECT_EQ(entries[8], "&9 " + Children().last()->windowTitle());
  EXPECT_EQ(entries[9], U("その他のｳｨﾝﾄﾞｳ(&M)..."));
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(entries[i].startsWith(QString("&%1 ").arg(i + 1)));

  QStringList listed;
  m_ui.onModal = [&](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("windowList");
    for (int row = 0; row < list->count(); ++row) listed << list->item(row)->text();
    // Choosing row 3 and accepting must activate the fourth child window, so the rows have to
    // follow the order of Children().
    list->setCurrentRow(3);
    return int(QDialog::Accepted);
  };
  for (QAction* action : menu->actions()) {
    // The entries come from the last WindowEntries call, so the menu need not be opened again; the
    // one for the full list is found by its object name.
    if (action->objectName() == "moreWindows") action->trigger();
  }
  EXPECT_EQ(m_ui.dialogs.last(), U("ｳｨﾝﾄﾞｳの選択"));
  EXPECT_EQ(listed, ChildTitles());
  EXPECT_EQ(Frame()->MdiArea()->activeSubWindow(), Children()[3]);
}

TEST_F(ShellCommands, CloseIsGreyedWithoutAChildWindow) {
  QAction* close = Frame()->Action(Cmd::kFileClose);
  EXPECT_FALSE(close->isEnabled());
  Trigger(Cmd::kTotoPayouts);
  EXPECT_TRUE(close->isEnabled());
  Trigger(Cmd::kFileClose);
  // The closed window is still to be removed when the command returns; the pending events have to
  // run before the count is right.
  Idle();
  EXPECT_TRUE(Children().isEmpty());
  EXPECT_FALSE(close->isEnabled());
}

// Ctrl+F4 as on the desktop, besides the platform's key of the window menu's Close
// (Ctrl+W): each closes the active child window only, not the other windows of its
// document.
TEST_F(ShellCommands, CtrlF4AndCtrlWCloseTheActiveChildWindow) {
  // Without an active window there is no focus widget to send the keys to, so the test cannot go
  // on if the frame does not get activated.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  Trigger(Cmd::kJ2Standings);
  for (const QKeySequence& keys : {QKeySequence("Ctrl+F4"), QKeySequence("Ctrl+W")}) {
    // Each pass adds a second window on the same document and closes it by key, so the first
    // window remains and the count goes 1, 2, 1 for both keys.
    Trigger(Cmd::kWindowNew);
    ASSERT_EQ(Children().size(), 2);
    QMdiSubWindow* active = Frame()->MdiArea()->activeSubWindow();
    ASSERT_TRUE(active->systemMenu());
    QTest::keySequence(QApplication::focusWidget(), keys);
    Idle();
    EXPECT_EQ(Children().size(), 1) << keys.toString().toStdString();
    // The window may be deleted by now, so its pointer is only compared and never followed.
    EXPECT_FALSE(Children().contains(active)) << keys.toString().toStdString();
  }
}

}  // namespace
