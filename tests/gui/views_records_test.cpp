// SPDX-License-Identifier: GPL-3.0-or-later
// The 記録館 windows in the started program on the hand-worked two-stage season: the
// menu opens them, the as-of date computes every open view again, and double-clicks
// open a club's season or the round results dialog.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include "platform/Cp932.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DataTitles.h"
#include "shell/KelvoraDoc.h"
#include "shell/RecordCommands.h"
#include "shell_fixture.h"
#include "support/TwoStageFixture.h"
#include "views/ClubSeasonView.h"
#include "views/ListViewEx.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

class RecordWindowsTest : public ShellTest {
 protected:
  bool StartOnTheSeason() {
    fixture::WriteTwoStageSeason(m_base);
    WriteSettings("[Settings]\nEasyHelpView=0\n");
    ShellServices services = RecordingServices();
    services.createStore = [this](CMessageWnd* reporter, const std::string&) {
      return CreateSeasonStore(reporter, m_base.Path());
    };
    services.runMatchResultOn = [this](QWidget*, int comp, int roundNo, const std::string& home) {
      events << QString("results:%1:%2:").arg(comp).arg(roundNo) + FromCp932(home);
    };
    m_app = std::make_unique<CKelvoraApp>(services, "kelvora");
    return m_app->InitInstance();
  }
  QWidget* ActiveView() const { return Frame()->ActiveChild()->GetView(); }
  CListViewEx* ActiveList() const {
    QWidget* view = ActiveView();
    auto* list = qobject_cast<CListViewEx*>(view);
    return list ? list : view->findChild<CListViewEx*>();
  }
  QString Cell(QAbstractItemView* list, int row, int column) const {
    return list->model()->index(row, column).data().toString();
  }
  void DoubleClick(QAbstractItemView* list, int row, int column) {
    const QRect cell = list->visualRect(list->model()->index(row, column));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  }

  TempBaseDir m_base;
};

TEST_F(RecordWindowsTest, EveryRecordCommandOpensItsWindow) {
  ASSERT_TRUE(StartOnTheSeason());
  const std::pair<int, const char*> commands[] = {{Cmd::kJ1YearStandings, "2001J1年間順位表"},
                                                  {Cmd::kJ1FirstGrid, "2001J11st星取表"},
                                                  {Cmd::kJ1SecondGrid, "2001J12nd星取表"},
                                                  {Cmd::kJ2Grid, "2001J2星取表"},
                                                  {Cmd::kClubSeason, "2001クラブ別成績 - 鹿島"},
                                                  {Cmd::kCups, "2001カップ戦・チャンピオンシップ"},
                                                  {Cmd::kAttendance, "2001観客動員"}};
  for (const auto& [id, title] : commands) {
    Trigger(id);
    EXPECT_EQ(Frame()->ActiveChild()->GetDocument()->GetTitle(), U(title));
  }
  EXPECT_EQ(Children().size(), 7);
  Frame()->MdiArea()->setActiveSubWindow(Children().front());
  EXPECT_EQ(Cell(ActiveList(), 0, 1), U("鹿島"));
  EXPECT_EQ(Cell(ActiveList(), 0, 13), U("1st優勝 年間王者"));
  auto* club = Frame()->findChild<CClubSeasonView*>();
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(club->findChild<QComboBox*>("clubChooser")->count(), 6);
  EXPECT_TRUE(club->findChild<QLabel*>("clubSummary")->text().startsWith(U("通算 6試合")));
}

// Scrolled sideways, the grid draws its name column and that column's header where they
// were, and a double-click on a name there still opens the club's season.
TEST_F(RecordWindowsTest, TheGridKeepsItsClubNamesInPlaceWhileScrolledSideways) {
  ASSERT_TRUE(StartOnTheSeason());
  Trigger(Cmd::kJ1FirstGrid);
  Frame()->ActiveChild()->showNormal();
  Frame()->ActiveChild()->resize(260, 240);
  CListViewEx* grid = ActiveList();
  QApplication::processEvents();
  const int names = grid->header()->sectionSize(0) - 1;  // without the edge line
  auto shot = [&] {
    return std::pair(grid->viewport()->grab(QRect(0, 0, names, 60)).toImage(),
                     grid->header()->viewport()->grab(QRect(0, 0, names, 10)).toImage());
  };
  const auto before = shot();
  QScrollBar* bar = grid->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), names);
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  ASSERT_GT(grid->header()->offset(), names);
  const auto after = shot();
  EXPECT_TRUE(before.first == after.first);
  EXPECT_TRUE(before.second == after.second);
  const QRect row = grid->visualRect(grid->model()->index(1, 0));
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(names / 2, row.center().y()));
  auto* club = qobject_cast<CClubSeasonView*>(ActiveView());
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(club->findChild<QComboBox*>("clubChooser")->currentText(), U("磐田"));
}

TEST_F(RecordWindowsTest, ClubSeasonWindowsNameTheirClub) {
  ASSERT_TRUE(StartOnTheSeason());
  Trigger(Cmd::kClubSeason);
  auto* first = qobject_cast<CClubSeasonView*>(ActiveView());
  ASSERT_NE(first, nullptr);
  CKelvoraDoc* firstDoc = Frame()->ActiveChild()->GetDocument();
  Trigger(Cmd::kClubSeason);
  auto* chooser = ActiveView()->findChild<QComboBox*>("clubChooser");
  chooser->setCurrentIndex(chooser->findText(U("磐田")));
  EXPECT_EQ(Frame()->ActiveChild()->windowTitle(), U("2001クラブ別成績 - 磐田"));
  // The window menu tells the two apart.
  QMenu* menu = Frame()->findChild<QMenu*>("windowMenu");
  emit menu->aboutToShow();
  QStringList entries;
  for (QAction* action : menu->actions()) {
    if (action->property("windowEntry").toBool() && !action->isSeparator())
      entries << action->text();
  }
  EXPECT_EQ(entries,
            QStringList({U("&1 2001クラブ別成績 - 鹿島"), U("&2 2001クラブ別成績 - 磐田")}));
  // A further window of the first document shows its club, and follows it.
  Frame()->MdiArea()->setActiveSubWindow(firstDoc->Frames().front());
  Trigger(Cmd::kWindowNew);
  auto* further = qobject_cast<CClubSeasonView*>(ActiveView());
  ASSERT_NE(further, first);
  auto* furtherChooser = further->findChild<QComboBox*>("clubChooser");
  EXPECT_EQ(furtherChooser->currentText(), U("鹿島"));
  first->SelectClub(fixture::kUrawa);
  EXPECT_EQ(furtherChooser->currentText(), U("浦和"));
  EXPECT_EQ(firstDoc->GetTitle(), U("2001クラブ別成績 - 浦和"));
  // The title is the window's, not a data-view title of its own: it reads no file.
  EXPECT_FALSE(CKelvoraDoc::IsDataViewTitle(firstDoc->GetTitle()));
  EXPECT_TRUE(CKelvoraDoc::IsDataViewTitle(U("2001クラブ別成績")));
}

TEST_F(RecordWindowsTest, TheAsOfDateComputesEveryOpenViewAgain) {
  ASSERT_TRUE(StartOnTheSeason());
  Trigger(Cmd::kJ1FirstStandings);
  Trigger(Cmd::kJ1YearStandings);
  CListViewEx* year = ActiveList();
  EXPECT_EQ(Cell(year, 0, 7), U(" 11"));
  auto* edit = Frame()->findChild<QDateEdit*>("asOfDate");
  ASSERT_NE(edit, nullptr);
  // A past season: no date is the whole season. The days run from the first match day
  // to the last, "最終" one step below them.
  EXPECT_EQ(edit->text(), U("最終"));
  EXPECT_EQ(edit->minimumDate(), QDate(2001, 3, 9));
  EXPECT_EQ(edit->maximumDate(), QDate(2001, 8, 25));
  edit->setDate(QDate(2001, 3, 17));
  EXPECT_EQ(Cell(year, 0, 7), U("  6"));
  EXPECT_EQ(Cell(year, 0, 13), U("1st優勝"));
  // The standings window's note follows the day.
  EXPECT_EQ(Children().front()->windowTitle(), U("2001J11st順位表 (第2節  3月17日終了時)"));
  edit->setDate(QDate(2001, 3, 10));
  EXPECT_EQ(Children().front()->windowTitle(), U("2001J11st順位表 (第1節  3月10日終了時)"));
  // 表示 → 基準日 sets the same date and the toolbar follows.
  m_ui.onModal = [](QDialog& dialog) {
    dialog.findChild<QDateEdit*>("asOfDate")->setDate(QDate(2001, 3, 9));  // 最終
    return int(QDialog::Accepted);
  };
  Trigger(Cmd::kAsOfDate);
  EXPECT_EQ(m_ui.dialogs, QStringList({U("基準日")}));
  EXPECT_EQ(edit->text(), U("最終"));
  EXPECT_EQ(Cell(year, 0, 7), U(" 11"));
}

// A recount keeps the row at the top (the same club after the same round), the widths
// the user dragged and the order the user clicked.
TEST_F(RecordWindowsTest, AnAsOfChangeKeepsTheTopRowTheWidthsAndTheOrder) {
  ASSERT_TRUE(StartOnTheSeason());
  auto* edit = Frame()->findChild<QDateEdit*>("asOfDate");
  edit->setDate(QDate(2001, 3, 17));  // rounds 2 and 1: 8 rows
  Trigger(Cmd::kJ1FirstStandings);
  CListViewEx* standings = ActiveList();
  Frame()->ActiveChild()->resize(600, 120);
  QApplication::processEvents();
  standings->verticalScrollBar()->setValue(4);  // round 1, first place
  const QString club = Cell(standings, 4, 2);
  standings->header()->resizeSection(2, 140);
  edit->setDate(edit->minimumDate());  // the whole season: round 3 comes on top
  EXPECT_EQ(standings->verticalScrollBar()->value(), 8);
  EXPECT_EQ(Cell(standings, 8, 0).trimmed(), U("1"));
  EXPECT_EQ(Cell(standings, 8, 2), club);
  EXPECT_EQ(standings->header()->sectionSize(2), 140);

  standings->header()->sectionClicked(8);  // by goals for
  const QString sortedTop = Cell(standings, 0, 2);
  edit->setDate(QDate(2001, 3, 24));
  edit->setDate(edit->minimumDate());
  EXPECT_EQ(Cell(standings, 0, 2), sortedTop);
  EXPECT_EQ(Cell(standings, 0, 0).trimmed().isEmpty(), false);  // sorted rows show their round
}

// The match table scrolls to the round it stands at on its first fill only.
TEST_F(RecordWindowsTest, OnlyTheFirstFillOfTheMatchTableScrolls) {
  ASSERT_TRUE(StartOnTheSeason());
  auto* edit = Frame()->findChild<QDateEdit*>("asOfDate");
  Trigger(Cmd::kJ2MatchTable);
  CListViewEx* matches = ActiveList();
  const int first = matches->verticalScrollBar()->value();
  edit->setDate(QDate(2001, 3, 17));
  edit->setDate(edit->minimumDate());
  EXPECT_EQ(matches->verticalScrollBar()->value(), first);
}

// Record and chart windows name the day they are counted as of in their caption; a
// minimized window is counted again once it is shown.
TEST_F(RecordWindowsTest, CaptionsNameTheDayAndAMinimizedWindowWaits) {
  ASSERT_TRUE(StartOnTheSeason());
  auto* edit = Frame()->findChild<QDateEdit*>("asOfDate");
  Trigger(Cmd::kJ1YearStandings);
  CChildFrame* year = Frame()->ActiveChild();
  EXPECT_EQ(year->windowTitle(), U("2001J1年間順位表 ( 8月25日終了時)"));
  Trigger(Cmd::kChartJ1FirstPoints);
  EXPECT_EQ(Frame()->ActiveChild()->windowTitle(), U("2001J11st勝点推移 (第3節  3月24日終了時)"));
  Trigger(Cmd::kJ1FirstGrid);
  CChildFrame* grid = Frame()->ActiveChild();
  grid->showMinimized();
  edit->setDate(QDate(2001, 3, 17));
  EXPECT_EQ(year->windowTitle(), U("2001J1年間順位表 ( 3月17日終了時)"));
  EXPECT_EQ(grid->windowTitle(), U("2001J11st星取表 (第3節  3月24日終了時)"));
  grid->showNormal();
  EXPECT_EQ(grid->windowTitle(), U("2001J11st星取表 (第2節  3月17日終了時)"));
}

TEST_F(RecordWindowsTest, DoubleClicksOpenTheClubsSeasonOrTheMatch) {
  ASSERT_TRUE(StartOnTheSeason());
  Trigger(Cmd::kJ1YearStandings);
  DoubleClick(ActiveList(), 1, 1);  // 磐田
  ASSERT_EQ(Children().size(), 2);
  auto* club = qobject_cast<CClubSeasonView*>(ActiveView());
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(club->findChild<QComboBox*>("clubChooser")->currentText(), U("磐田"));
  DoubleClick(club->findChild<CListViewEx*>(), 1, 2);  // its 2nd match, at home to 横浜
  EXPECT_EQ(events.last(), U("results:0:2:磐田"));
  Trigger(Cmd::kJ1SecondGrid);
  DoubleClick(ActiveList(), 1, 4);  // 磐田 against 横浜
  EXPECT_EQ(events.last(), U("results:1:1:磐田"));
  Trigger(Cmd::kJ1SecondMatchTable);
  DoubleClick(ActiveList(), 8, 6);  // round 2, first match
  EXPECT_EQ(events.last(), U("results:1:2:横浜"));
}

// The fans' tables open from データ館's submenus; the form table counts the matches
// chosen; the club chooser of a list shows only that club's rows.
TEST_F(RecordWindowsTest, FansTablesOpenAndTheClubChooserFiltersTheirRows) {
  ASSERT_TRUE(StartOnTheSeason());
  for (int k = 0; k < 16; ++k) {
    Trigger(Cmd::kFirstFanView + k);
    EXPECT_EQ(Frame()->ActiveChild()->GetDocument()->GetTitle(), U(DataTitle::kFanViews[k]));
    EXPECT_EQ(ActiveList()->model()->rowCount(), k % 4 == 3 ? 2 : 4) << k;  // J2 has two
  }
  Trigger(Cmd::kFirstFanView + 12);  // 2001J11st優勝・降格の行方
  EXPECT_EQ(Cell(ActiveList(), 0, 6), U("優勝 第2節"));

  Trigger(Cmd::kFirstFanView + 10);  // 2001J1年間直近成績
  auto* length = ActiveList()->findChild<QSpinBox*>("formLength");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length->value(), 5);
  EXPECT_EQ(Cell(ActiveList(), 0, 2).trimmed(), "5");
  length->setValue(3);
  EXPECT_EQ(Cell(ActiveList(), 0, 2).trimmed(), "3");
  EXPECT_EQ(Cell(ActiveList(), 0, 10).size(), 3);

  Trigger(Cmd::kJ1FirstStandings);
  CListViewEx* list = ActiveList();
  auto* clubs = list->findChild<QComboBox*>("clubFilterChoice");
  ASSERT_NE(clubs, nullptr);
  ASSERT_GE(clubs->count(), 5);
  EXPECT_EQ(clubs->itemText(0), U("すべてのクラブ"));
  const int iwata = clubs->findText(U("磐田"));
  ASSERT_GT(iwata, 0);
  clubs->setCurrentIndex(iwata);
  emit clubs->activated(iwata);
  ASSERT_EQ(list->model()->rowCount(), 3);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(Cell(list, row, 2), U("磐田"));
  list->SortByColumn(8);  // goals scored: still 磐田's rows only
  EXPECT_EQ(list->model()->rowCount(), 3);
  EXPECT_EQ(Cell(list, 2, 2), U("磐田"));
  // The as-of date counts again and keeps the choice: on 3月10日 only round 1 counts.
  Frame()->findChild<CRecordCommands*>()->ApplyAsOf(MonthDay{3, 10});
  ASSERT_EQ(list->model()->rowCount(), 1);
  EXPECT_EQ(Cell(list, 0, 2), U("磐田"));
  EXPECT_EQ(clubs->currentText(), U("磐田"));
  emit clubs->activated(0);
  EXPECT_EQ(list->model()->rowCount(), 4);
}

}  // namespace
