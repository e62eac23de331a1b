// SPDX-License-Identifier: GPL-3.0-or-later
// The season choice of the program: the 年度 popup and the toolbar list, the texts and
// titles of the data commands, windows of several seasons, and the saved choice.
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>

#include "charts/ChartView.h"
#include "season/SeasonData.h"
#include "season/SeasonLibrary.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DocTemplate.h"
#include "shell/KelvoraApp.h"
#include "shell/KelvoraDoc.h"
#include "shell_fixture.h"
#include "support/MadeUpSeason.h"

namespace {

// Starts the program with a chosen or saved season and checks that menus, titles, windows, the
// toolbar list and the settings file agree on it. A test goes through Start, which prepares the
// data folder and the settings, then picks seasons by menu item and opens windows by command.
// Choosing a season changes what the commands name and open next, while windows already open keep
// theirs. Reports of unreadable files collect in m_platform.messages, which shows when a season's
// files are really read.
QString U(const char* text) { return QString::fromUtf8(text); }

// Start here hides the fixture's own Start. A test that restarts in the same folder calls
// ShellTest::Start() instead, because the Data link is already there and making it again would
// fail.
struct ShellSeasons : ShellTest {
  // The shipped seasons as the base folder's data, or none.
  void Start(const QByteArray& settings, bool withData = true) {
    if (withData) {
      ASSERT_TRUE(QFile::link(KELVORA_SOURCE_DIR "/Data", m_dir.filePath("Data")));
    }
    // The extra text follows a key of [Settings] and so lands in that section; it has to be whole
    // lines, such as "Season=2015\n". EasyHelpView=0 keeps the help browser from opening at the
    // start.
    WriteSettings("[Settings]\nEasyHelpView=0\n" + settings);
    ASSERT_TRUE(ShellTest::Start());
  }
  void Choose(int year) { Choose(QString::number(year)); }
  // By the stem of its files ("2026-27").
  void Choose(const QString& stem) {
    // Items are found by object name, not by their text: 1999 gives "season1999" and the stem
    // "2026-27" gives "season2026-27".
    QAction* item = Frame()->findChild<QMenu*>("seasonMenu")->findChild<QAction*>("season" + stem);
    ASSERT_NE(item, nullptr) << stem.toStdString();
    item->trigger();
  }
  QString FirstCell(int window, int column) {
    auto* child = static_cast<CChildFrame*>(Children().at(window));
    auto* view = qobject_cast<QAbstractItemView*>(child->GetView());
    // Reads the first row through the view's model, so nothing has to be painted. In the standings
    // tests column 2 holds the club's name.
    return view->model()->data(view->model()->index(0, column)).toString().trimmed();
  }
  QString SavedSeason() {
    CProfileSettings settings;
    settings.SetBaseDir(m_dir.path().toStdString());
    // Gives an empty text while no season has been saved.
    return QString::fromStdString(settings.GetProfileString("Settings", "Season"));
  }
};

TEST_F(ShellSeasons, TheDataCommandsNameAndOpenTheChosenSeason) {
  Start("");
  EXPECT_EQ(Frame()->Season(), (SeasonKey{2001, false}));
  Choose(1999);
  EXPECT_EQ(Frame()->Season(), (SeasonKey{1999, false}));
  EXPECT_EQ(Frame()->Action(Cmd::kJ1FirstMatchTable)->text(), U("1999J11st対戦表"));
  EXPECT_EQ(Frame()->Action(Cmd::kJ2Standings)->statusTip(), U("1999J2リーグ順位表を表示します。"));
  EXPECT_EQ(Frame()->Action(Cmd::kJ2Standings)->toolTip(), U("1999J2リーグ順位表"));
  EXPECT_EQ(Frame()->Action(Cmd::kJ1Rules)->text(), U("1999J1 リーグ"));
  EXPECT_EQ(g_pSeasonData->GetYear(), 1999);  // the round results dialog's store
  Trigger(Cmd::kJ1SecondStandings);
  ASSERT_EQ(ChildTitles().size(), 1);
  EXPECT_TRUE(ChildTitles()[0].startsWith(U("1999J12nd順位表 (第15節")))
      << ChildTitles()[0].toStdString();
  EXPECT_EQ(FirstCell(0, 2), U("清水"));
  // An empty list means that neither the start nor the switch to 1999 had a file to report.
  EXPECT_TRUE(m_platform.messages.empty());
}

// A choice writes nothing; the last one chosen goes with the placement at a close
// request, cancelled or not.
TEST_F(ShellSeasons, TheChosenSeasonIsSavedWithThePlacement) {
  Start("");
  // Taken after the start, so that rewrites made while starting do not count.
  const int rewrites = g_profileSettings.GetRewriteCount();
  for (int year : {1999, 2015, 2016}) Choose(year);
  EXPECT_EQ(g_profileSettings.GetRewriteCount(), rewrites);
  EXPECT_EQ(SavedSeason(), "");
  Frame()->close();
  EXPECT_EQ(g_profileSettings.GetRewriteCount(), rewrites + 1);
  // Three choices lead to one rewrite, which holds the last of them.
  EXPECT_EQ(SavedSeason(), "2016");
}

TEST_F(ShellSeasons, TheRuleCommandsOpenTheChosenSeasonsRules) {
  Start("");
  Trigger(Cmd::kJ1Rules);
  Choose(2015);
  Trigger(Cmd::kJ1Rules);
  Trigger(Cmd::kJ2Rules);
  Trigger(Cmd::kTotoLaw);
  // Compares the last four events, since the list begins with the creation of the store. The first
  // keyword keeps 2001, the season in force when it was triggered, and the last carries no season
  // at all.
  EXPECT_EQ(events.mid(events.size() - 4),
            QStringList({U("help:2001J1ルール"), U("help:2015J1ルール"), U("help:2015J2ルール"),
                         U("help:スポーツ振興くじ")}));
}

TEST_F(ShellSeasons, TotoIsGreyedWhereTheSeasonHasNone) {
  Start("");
  // 2015 comes before 2001, so the commands have to be enabled again after having been greyed.
  for (int year : {2015, 2001}) {
    Choose(year);
    for (int id :
         {Cmd::kTotoResults, Cmd::kTotoPayouts, Cmd::kTotoProbability, Cmd::kTotoPredictionList}) {
      QAction* action = Frame()->Action(id);
      EXPECT_EQ(action->isEnabled(), year == 2001) << id;
      if (year != 2001) {
        EXPECT_EQ(action->statusTip(), U("この年度の toto のデータはありません。"));
      }
    }
  }
  EXPECT_EQ(Frame()->Action(Cmd::kTotoPayouts)->statusTip(), U("2001TOTOの配当を表示します。"));
  EXPECT_EQ(Frame()->Action(Cmd::kTotoPayouts)->toolTip(), U("2001TOTOの配当"));
  // Under the mouse, a greyed item says why it is greyed.
  Choose(2003);
  QMenu* toto = nullptr;
  for (QAction* popup : Frame()->menuBar()->actions()) {
    if (popup->text() == U("TOTO館(&T)")) toto = popup->menu();
  }
  ASSERT_NE(toto, nullptr);
  // The menu has to be open before the position of an item in it is asked for.
  toto->popup(QPoint(0, 0));
  const QPoint over = toto->actionGeometry(Frame()->Action(Cmd::kTotoPayouts)).center();
  // The event is built by hand and sent straight to the menu, so the test does not depend on where
  // the real pointer is.
  QMouseEvent move(QEvent::MouseMove, QPointF(over), toto->mapToGlobal(QPointF(over)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(toto, &move);
  EXPECT_EQ(Frame()->statusBar()->currentMessage(), U("この年度の toto のデータはありません。"));
  toto->close();
}

TEST_F(ShellSeasons, WindowsOfSeveralSeasonsKeepTheirOwnSeason) {
  Start("");
  Trigger(Cmd::kJ2Standings);
  QComboBox* box = Frame()->ToolBar()->findChild<QComboBox*>("seasonBox");
  ASSERT_NE(box, nullptr);
  box->setCurrentIndex(box->findData(2015));
  // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
  // test emits it to act as one.
  emit box->activated(box->currentIndex());
  EXPECT_EQ(Frame()->Season(), (SeasonKey{2015, false}));
  EXPECT_TRUE(Frame()->findChild<QAction*>("season2015")->isChecked());
  Trigger(Cmd::kJ2Standings);
  // A further window on the 2001 document shows 2001, whatever season is chosen.
  Frame()->MdiArea()->setActiveSubWindow(Children().at(0));
  Trigger(Cmd::kWindowNew);
  ASSERT_EQ(Children().size(), 3);
  EXPECT_TRUE(ChildTitles()[0].startsWith(U("2001J2順位表"))) << ChildTitles()[0].toStdString();
  EXPECT_TRUE(ChildTitles()[1].startsWith(U("2015J2順位表"))) << ChildTitles()[1].toStdString();
  EXPECT_EQ(FirstCell(0, 2), U("京都"));
  EXPECT_EQ(FirstCell(1, 2), U("大宮"));
  // Children come in the order they were made, so the further window is the third and shows the
  // same first club as the first.
  EXPECT_EQ(FirstCell(2, 2), U("京都"));
}

TEST_F(ShellSeasons, AChartShowsTheSeasonOfItsTitle) {
  Start("Season=2015\n");
  Trigger(Cmd::kChartJ2Positions);
  ASSERT_EQ(Children().size(), 1);
  // 22 clubs that meet twice play 21 * 2 = 42 rounds, so the title names the end of the season.
  EXPECT_EQ(ChildTitles()[0], U("2015J2順位推移 (第42節 11月23日終了時)"));
  auto* chart = qobject_cast<CChartView*>(static_cast<CChildFrame*>(Children()[0])->GetView());
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->Model().series.size(), 22u);  // the 22 clubs of 2015's J2
}

TEST_F(ShellSeasons, TheRecordWindowsShowTheChosenSeason) {
  Start("Season=1999\n");
  Trigger(Cmd::kJ1YearStandings);
  Trigger(Cmd::kClubSeason);
  ASSERT_EQ(ChildTitles(),
            QStringList({U("1999J1年間順位表 (11月27日終了時)"), U("1999クラブ別成績 - 鹿島")}));
  auto* year =
      qobject_cast<QAbstractItemView*>(static_cast<CChildFrame*>(Children()[0])->GetView());
  ASSERT_NE(year, nullptr);
  // The year's table has one row for each of the 16 J1 clubs.
  EXPECT_EQ(year->model()->rowCount(), 16);
  auto* chooser = Children()[1]->findChild<QComboBox*>("clubChooser");
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->count(), 26);  // 16 J1 and 10 J2 clubs of 1999
}

// 22 clubs that meet twice: one result a line, so the whole grid fits 1600 pixels.
TEST_F(ShellSeasons, A22ClubGridFits1600Pixels) {
  Start("Season=2015\n");
  Trigger(Cmd::kJ2Grid);
  ASSERT_EQ(Children().size(), 1);
  auto* grid = qobject_cast<QTreeView*>(static_cast<CChildFrame*>(Children()[0])->GetView());
  ASSERT_NE(grid, nullptr);
  // One column for each of the 22 clubs and three others, 25 in all.
  EXPECT_EQ(grid->header()->count(), 1 + 22 + 2);
  // What the view needs besides its columns: a frame on both sides and the vertical scroll bar.
  // The bar's size hint is used, so the sum holds whether or not the bar is showing.
  const int frame = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
  EXPECT_LE(grid->header()->length() + frame, 1600);
  // Two lines a row, the results of the two meetings one under the other.
  const int line = grid->fontMetrics().height();
  EXPECT_GE(grid->visualRect(grid->model()->index(0, 0)).height(), 2 * line);
}

TEST_F(ShellSeasons, TheSavedSeasonComesBackAndAnUnknownOneIs2001) {
  Start("Season=2016\n");
  EXPECT_EQ(Frame()->Season(), (SeasonKey{2016, false}));
  EXPECT_EQ(Frame()->ToolBar()->findChild<QComboBox*>("seasonBox")->currentData().toString(),
            "2016");
  EXPECT_EQ(Frame()->Action(Cmd::kJ1FirstStandings)->text(), U("2016J11st順位表"));
  // A year without a season and a text that is no year both fall back to 2001.
  for (const char* saved : {"Season=1992\n", "Season=x\n"}) {
    Frame()->close();
    m_app.reset();
    // Written after the close, which saves the running season itself and would otherwise replace
    // this line.
    WriteSettings(QByteArray("[Settings]\nEasyHelpView=0\n") + saved);
    ASSERT_TRUE(ShellTest::Start());
    EXPECT_EQ(Frame()->Season(), (SeasonKey{2001, false})) << saved;
    EXPECT_EQ(Frame()->Action(Cmd::kJ1FirstStandings)->text(), U("2001J11st順位表"));
  }
}

// Flattens a menu into one text such as "A | B | - | C", so that a single comparison covers texts,
// order and separators. Invisible actions are listed as well, so items left behind by another
// season would show up as a difference.
QString Items(const QMenu* menu) {
  QStringList items;
  for (QAction* item : menu->actions()) items << (item->isSeparator() ? "-" : item->text());
  return items.join(" | ");
}

// Finds a menu of the menu bar by its full title, including the mnemonic as in "(&D)", and gives
// null if there is none.
QMenu* Popup(QWidget* frame, const char* title) {
  for (QAction* popup : frame->findChild<QMenuBar*>()->actions()) {
    if (popup->text() == U(title)) return popup->menu();
  }
  return nullptr;
}

// Every kind of view of the table is offered for each of the season's competitions, the
// fans' tables in their submenus too, and back in 2001 the menus are 2001's again.
TEST_F(ShellSeasons, EveryCompetitionOfASeasonHasEveryViewInTheMenus) {
  Start("Season=2024\n");
  QMenu* data = Popup(Frame(), "データ館(&D)");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Items(data), U("2024J1対戦表 | 2024J2対戦表 | 2024J3対戦表 | - | 2024J1順位表 | "
                           "2024J2順位表 | 2024J3順位表 | - | ホーム成績 | アウェイ成績 | "
                           "直近成績 | 優勝・降格の行方"));
  const QString fans[] = {U("ホーム成績"), U("アウェイ成績"), U("直近成績"), U("優勝・降格の行方")};
  for (int k = 0; k < 4; ++k) {
    // Three match tables, a separator, three standings and another separator fill places 0 to 7,
    // so the four submenus stand at 8 to 11.
    QMenu* submenu = data->actions()[8 + k]->menu();
    ASSERT_NE(submenu, nullptr) << k;
    // The join puts the view's name and " | " between the competitions and the last term adds the
    // name once more, giving "2024J1X | 2024J2X | 2024J3X" for a view X.
    EXPECT_EQ(Items(submenu),
              QStringList({"2024J1", "2024J2", "2024J3"}).join(fans[k] + " | ") + fans[k]);
  }
  EXPECT_EQ(Items(Popup(Frame(), "記録館(&K)")),
            U("2024J1星取表 | 2024J2星取表 | 2024J3星取表 | - | 2024クラブ別成績 | "
              "2024カップ戦・チャンピオンシップ | 2024観客動員 | - | 2024シーズンの記録 | - | "
              "クラブ史 | 対戦成績 | J1通算成績 | J2通算成績 | J3通算成績 | リーグ記録"));
  EXPECT_EQ(Items(Popup(Frame(), "グラフ館(&G)")),
            U("2024J1順位推移 | 2024J2順位推移 | 2024J3順位推移 | - | 2024J1勝点推移 | "
              "2024J2勝点推移 | 2024J3勝点推移 | - | 2024J1勝点の積み上げ | "
              "2024J2勝点の積み上げ | 2024J3勝点の積み上げ | - | 2024観客数グラフ"));
  data->actions()[8]->menu()->actions()[0]->trigger();
  // Place 11 is the last of the four submenus and its item 2 is the third competition, J3.
  data->actions()[11]->menu()->actions()[2]->trigger();
  ASSERT_EQ(Children().size(), 2);
  EXPECT_TRUE(Children().at(0)->windowTitle().startsWith(U("2024J1ホーム成績")));
  EXPECT_TRUE(Children().at(1)->windowTitle().startsWith(U("2024J3優勝・降格の行方")));
  Choose(U("2026-27"));
  // The data pointer is still good here: a change of season refills the menu and does not replace
  // it.
  EXPECT_TRUE(Items(data).startsWith(U("2026/27J1対戦表 | 2026/27J2対戦表 | 2026/27J3対戦表 | -")));
  EXPECT_EQ(Frame()->Action(Cmd::kClubSeason)->text(), U("2026/27クラブ別成績"));
  Choose(2001);
  EXPECT_TRUE(Items(data).startsWith(U("2001J11st対戦表 | 2001J12nd対戦表 | 2001J2対戦表 | -")));
  // 2001 splits J1 into two stages and also has a table for the year, so its submenu holds four
  // items where 2024 has three.
  EXPECT_EQ(Items(data->actions()[8]->menu()),
            U("2001J11stホーム成績 | 2001J12ndホーム成績 | 2001J1年間ホーム成績 | "
              "2001J2ホーム成績"));
}

// Seasons of one form share their menu items, which then name and open the season
// chosen last; a season of another form gets items of its own.
TEST_F(ShellSeasons, ASeasonOfTheSameFormTakesOverTheMenuItems) {
  Start("Season=2024\n");
  QMenu* data = Popup(Frame(), "データ館(&D)");
  ASSERT_NE(data, nullptr);
  const QList<QAction*> items2024 = data->actions();
  Choose(2023);
  // The lists hold pointers, so equality means the very same actions and not merely equal texts.
  EXPECT_EQ(data->actions(), items2024);
  EXPECT_TRUE(
      Items(data).startsWith(U("2023J1対戦表 | 2023J2対戦表 | 2023J3対戦表 | - | 2023J1順位表")));
  EXPECT_EQ(data->actions()[4]->statusTip(), U("2023J1順位表を表示します。"));
  EXPECT_EQ(data->actions()[4]->toolTip(), U("2023J1順位表"));
  data->actions()[4]->trigger();
  ASSERT_EQ(Children().size(), 1);
  EXPECT_TRUE(Children().at(0)->windowTitle().startsWith(U("2023J1順位表")))
      << Children().at(0)->windowTitle().toStdString();
  Choose(2010);
  EXPECT_TRUE(Items(data).startsWith(U("2010J1対戦表 | 2010J2対戦表 | - | 2010J1順位表")));
  // 2010 has two competitions: two match tables and a separator fill places 0 to 2, J1's standings
  // are at 3 and J2's at 4. The same place that opened J1 in 2023 therefore opens J2 here.
  data->actions()[4]->trigger();
  ASSERT_EQ(Children().size(), 2);
  EXPECT_TRUE(Children().at(1)->windowTitle().startsWith(U("2010J2順位表")));
}

// A window carries the key it was opened with, and its views reach it through their
// interface; a title given by name (as a restored window's is) maps to its key.
TEST_F(ShellSeasons, AWindowCarriesTheKeyOfItsView) {
  Start("Season=2024\n");
  Trigger(Cmd::kClubSeason);
  ASSERT_EQ(Children().size(), 1);
  CKelvoraDoc* doc = static_cast<CChildFrame*>(Children()[0])->GetDocument();
  EXPECT_EQ(doc->Key(), (ViewKey{{2024}, ViewKind::kClubSeason, kScopeOfSeason}));
  EXPECT_EQ(doc->DataTitle(), U("2024クラブ別成績"));
  EXPECT_TRUE(doc->GetTitle().startsWith(U("2024クラブ別成績 - ")))
      << doc->GetTitle().toStdString();
  // The cast turns the document into its interface pointer, so both sides compare as the same
  // type.
  EXPECT_EQ(ViewDocumentOf(doc), static_cast<IViewDocument*>(doc));
  struct Case {
    int templateId;
    const char* title;
    ViewKey key;
  };
  // A competition's scope counts from 0 within its season, so J3 is 2 and J2 is 1; the year table
  // and views of a whole season use named scopes. The last title has no year and still maps to
  // 2001.
  const Case cases[] = {
      {Res::kStandings, "2026/27J3順位表", {{2026, true}, ViewKind::kStandings, 2}},
      {Res::kChart, "2010J2勝点推移", {{2010}, ViewKind::kPointsChart, 1}},
      {Res::kRecords, "2001J1年間直近成績", {{2001}, ViewKind::kForm, kScopeOfYearTable}},
      {Res::kToto, "TOTOの予想リスト", {{2001}, ViewKind::kToto, kScopeOfSeason, true}},
  };
  for (const Case& c : cases) {
    // The text passed is a title and not a path; the template works out the season, view and scope
    // from it.
    CKelvoraDoc* opened = m_app->Template(c.templateId)->OpenDocumentFile(U(c.title));
    ASSERT_NE(opened, nullptr) << c.title;
    EXPECT_EQ(opened->Key(), c.key) << c.title;
    EXPECT_EQ(opened->DataTitle(), U(c.title));
    EXPECT_TRUE(opened->GetTitle().startsWith(U(c.title))) << c.title;
  }
  // A text document has no view key.
  EXPECT_FALSE(m_app->Template(Res::kText)->OpenDocumentFile(QString())->Key().IsView());
}

// Start-up reads the saved season's files alone; an autumn-spring season is chosen,
// titled and saved by its label.
TEST_F(ShellSeasons, StartReadsOnlyTheSavedSeasonAndASpanningOneIsReachable) {
  Start("Season=2024\n");
  EXPECT_EQ(Frame()->Season(), (SeasonKey{2024, false}));
  // The default season is 2001. It stays unread until it is chosen, as the end of this test shows.
  EXPECT_FALSE(g_pSeasonLibrary->IsLoaded(kDefaultSeasonKey));
  EXPECT_EQ(g_pSeasonData->GetKey(), (SeasonKey{2024, false}));
  // One season has three spellings: the stem "2026-27" in object names, the label "2026/27" in
  // titles and settings, and the label with 年 in the toolbar list.
  const SeasonKey spanning{2026, true};
  Choose(U("2026-27"));
  EXPECT_EQ(Frame()->Season(), spanning);
  EXPECT_EQ(g_pSeasonData->GetKey(), spanning);
  EXPECT_EQ(Frame()->ToolBar()->findChild<QComboBox*>("seasonBox")->currentText(), U("2026/27年"));
  EXPECT_TRUE(Frame()->findChild<QAction*>("season2026-27")->isChecked());
  Frame()->close();
  EXPECT_EQ(SavedSeason(), "2026/27");
  m_app.reset();
  // Starts on the settings the close left, so the saved label has to be read back as the same
  // season.
  ASSERT_TRUE(ShellTest::Start());
  EXPECT_EQ(Frame()->Season(), spanning);
  EXPECT_FALSE(g_pSeasonLibrary->IsLoaded(kDefaultSeasonKey));
  Choose(2001);
  EXPECT_TRUE(g_pSeasonLibrary->IsLoaded(kDefaultSeasonKey));
}

TEST_F(ShellSeasons, AMissingSeasonIsReportedOnceAndOpensEmpty) {
  Start("", false);
  // The start has already reported the files of 2001; clearing the list leaves the reports of 2003
  // to be counted alone.
  m_platform.messages.clear();
  Choose(2003);
  EXPECT_EQ(m_platform.messages.size(), 6u);  // its six league files; no toto, no cups yet
  Choose(2001);
  Choose(2003);
  // The count stays at six when the season is chosen again: a failed load is remembered and not
  // tried anew.
  EXPECT_EQ(m_platform.messages.size(), 6u);
  Trigger(Cmd::kJ1FirstMatchTable);
  // The window opens under its plain title, with no round or date added, as there are no matches
  // to take them from.
  ASSERT_EQ(ChildTitles(), QStringList({U("2003J11st対戦表")}));
  EXPECT_EQ(m_platform.messages.size(), 6u);
  Trigger(Cmd::kCups);  // the cup file is reported once a window needs it
  ASSERT_EQ(m_platform.messages.size(), 7u);
  EXPECT_NE(m_platform.messages.back().find("/Data/2003Cup.txt"), std::string::npos);
}

// A season that only its files describe: it is listed, its menus hold its own
// competition's views (ids of their own) and they open.
TEST_F(ShellSeasons, ASeasonAddedByItsFilesHasItsListAndMenus) {
  // A real folder in place of the link to the shipped data, so that files can be added to it.
  // Start is then called without data, since it would try to make a link of the same name.
  QDir(m_dir.path()).mkdir("Data");
  TempBaseDir files;
  fixture::WriteMadeUpSeason(files);
  for (const char* name : {"2031Season.txt", "2031J1Team.txt", "2031J1Match.txt", "2031Cup.txt"})
    ASSERT_TRUE(QFile::copy(QString::fromStdString(files.Path() + "/Data/" + name),
                            m_dir.filePath(QString("Data/") + name)));
  Start("", false);
  // The item's decade menu exists because of the files alone and holds this one season.
  EXPECT_EQ(Frame()->findChild<QMenu*>("seasonDecade2030")->actions().size(), 1);
  Choose(2031);
  EXPECT_EQ(Frame()->Season(), (SeasonKey{2031, false}));
  // The built-in command is hidden and not deleted, so it can still be asked for here and shown
  // again later.
  EXPECT_FALSE(Frame()->Action(Cmd::kJ1FirstStandings)->isVisible());
  QAction* standings = Frame()->findChild<QAction*>("command33065");
  ASSERT_NE(standings, nullptr);
  EXPECT_EQ(standings->text(), U("2031J1順位表"));
  EXPECT_EQ(Frame()->findChild<QAction*>("command33001")->text(), U("2031J1対戦表"));
  EXPECT_EQ(Frame()->findChild<QAction*>("command33193")->text(), U("2031J1順位推移"));
  standings->trigger();
  ASSERT_EQ(Children().size(), 1);
  EXPECT_TRUE(Children().at(0)->windowTitle().startsWith(U("2031J1順位表")))
      << Children().at(0)->windowTitle().toStdString();
  // Back to 2001: its own items again, the season's gone.
  Choose(2001);
  EXPECT_TRUE(Frame()->Action(Cmd::kJ1FirstStandings)->isVisible());
  // The season's own actions are really removed, unlike the built-in ones, so a pointer such as
  // standings must not be used after the season changes.
  EXPECT_EQ(Frame()->findChild<QAction*>("command33065"), nullptr);
}

}  // namespace
