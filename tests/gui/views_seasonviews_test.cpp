// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "shell/ChildFrame.h"
#include "shell/DocTemplate.h"
#include "shell/KelvoraDoc.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"
#include "views/MatchListView.h"
#include "views/SequenceListView.h"
#include "views/TotoListView.h"
#include "views/TotoShareListView.h"
#include "views/ViewFactories.h"

namespace {

// A J1 1st stage of 16 teams and 10 full rounds of 8 matches, rounds 1 to 5 finished.
struct HalfSeasonDir : TempBaseDir {
  // The two files are on disk before a fixture reads them: 16 teams T1 to T16, then ten rounds
  // that repeat the same pairs, T1 with T2 up to T15 with T16. Round n is dated April n, so the
  // last finished round gives the 第5節 and 4月 5日 expected in the titles below.
  HalfSeasonDir() {
    std::string teams;
    for (int id = 1; id <= 16; ++id)
      teams += fixture::TeamLine(id, "T" + std::to_string(id)) + "\r\n";
    WriteData("J11Team.txt", teams);
    std::string matches;
    for (int round = 1; round <= 10; ++round) {
      // The flag in the round's line and the last argument of its match lines go together: 1 and
      // 90 up to round 5, then 0 and 0. Rounds 6 to 10 still carry the same 1 and 0 before that
      // argument, so those two numbers cannot tell a finished round from an open one.
      const bool done = round <= 5;
      matches += "[*]\r\n1;0;" + std::to_string(round) + ";0;" + (done ? "1" : "0") + ";\r\n";
      for (int i = 0; i < 8; ++i)
        matches += fixture::MatchLine(4, round, "T" + std::to_string(2 * i + 1),
                                      "T" + std::to_string(2 * i + 2), 1, 0, done ? 90 : 0) +
                   "\r\n";
    }
    WriteData("J11Match.txt", matches);
  }
};

class SeasonViewsTest : public ::testing::Test {
 protected:
  RecordingPlatform m_platform;
  HalfSeasonDir m_base;
  CMessageWnd m_reporter;
  // Declared last because its initializer takes the reporter's address and the folder's path.
  // Members are built in declaration order, so the files are written by then, and the season is
  // destroyed before either of them.
  CSeasonData m_season{&m_reporter, m_base.Path()};
};

// All ten rounds are listed, 10 * 8 = 80 rows, whether finished or not; the title note names round
// 5, the last finished one.
TEST_F(SeasonViewsTest, MatchTableOpensAtTheRoundBeforeTheFirstUnfinishedOne) {
  CMatchListView view(&m_season);
  view.InitialUpdate(QString::fromUtf8("2001J11st対戦表"));
  EXPECT_EQ(view.model()->rowCount(), 80);
  EXPECT_EQ(view.PlayedTitle(), QString::fromUtf8("2001J11st対戦表 (第5節  4月 5日終了時)"));
  // The window is far too low for 80 rows, so there is something to scroll, and it must be exposed
  // before a point in it can be mapped to a row.
  view.resize(600, 220);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The point lies just inside the top left corner, so it finds the topmost visible row. Rounds 1
  // to 4 fill rows 0 to 31, which makes row 32 the first match of round 5.
  EXPECT_EQ(view.indexAt(QPoint(5, 2)).row(), 32);
  // Sorting leaves the position; restoring the file order scrolls again from there.
  view.verticalScrollBar()->setValue(0);
  // The bar was moved to 0 first, so a sort that scrolled to the round again would show up as a
  // row other than 0.
  view.SortByColumn(6);
  EXPECT_EQ(view.indexAt(QPoint(5, 2)).row(), 0);
  view.SortByColumn(0);
  EXPECT_EQ(view.indexAt(QPoint(5, 2)).row(), 32);
}

// Rows here are one club after one round: 5 finished rounds * 16 clubs = 80, with the five open
// rounds adding none. The newest round comes first, so the top left cell reads 5, padded to three
// characters.
TEST_F(SeasonViewsTest, StandingsShowFinishedRoundsWithTheTitleNote) {
  CSequenceListView view(&m_season);
  view.InitialUpdate(QString::fromUtf8("2001J11st順位表"));
  EXPECT_EQ(view.model()->rowCount(), 80);
  EXPECT_EQ(view.model()->columnCount(), 18);
  EXPECT_EQ(view.model()->data(view.model()->index(0, 0)).toString(), "  5");
  EXPECT_EQ(view.PlayedTitle(), QString::fromUtf8("2001J11st順位表 (第5節  4月 5日終了時)"));
  // The folder has no J2 files. The view then stays empty, and its title is an empty string rather
  // than the caption without a note.
  CSequenceListView empty(&m_season);
  empty.InitialUpdate(QString::fromUtf8("2001J2順位表"));
  EXPECT_EQ(empty.model()->rowCount(), 0);
  EXPECT_TRUE(empty.PlayedTitle().isEmpty());
}

// One class serves both lists and takes its columns from the title given to InitialUpdate. The
// folder holds no toto data, so the column counts, 14 against 10, and the last heading are what
// tells the two apart.
TEST_F(SeasonViewsTest, TotoListKindFollowsTheTitle) {
  CTotoListView results(&m_season);
  results.InitialUpdate(QString::fromUtf8("2001TOTOの結果"));
  CTotoListView prediction(&m_season);
  prediction.InitialUpdate(QString::fromUtf8("TOTOの予想リスト"));
  EXPECT_EQ(results.model()->columnCount(), 14);
  EXPECT_EQ(prediction.model()->columnCount(), 10);
  EXPECT_EQ(prediction.model()->headerData(9, Qt::Horizontal).toString(),
            QString::fromUtf8("評価"));
}

TEST_F(SeasonViewsTest, PayoutHeaderClickOnlyBeeps) {
  CTotoShareListView view(&m_season);
  view.InitialUpdate(QString::fromUtf8("2001TOTOの配当"));
  view.resize(600, 200);
  view.show();
  QHeaderView* header = view.header();
  // The middle of the section is used because a press near its edge would be taken by QHeaderView
  // as the start of a resize.
  const QPoint middle(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                      header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
  EXPECT_EQ(m_platform.beeps, 1);
  EXPECT_EQ(m_platform.waitDepth, 0);
  // The click leaves the column at its width of 12 characters.
  EXPECT_EQ(header->sectionSize(1), view.CharsToPixels(12));
}

// The same views are opened here through document templates, which must also carry the view's
// played title into the document. Tables without a finished round, and the toto lists, keep the
// bare title.
TEST_F(SeasonViewsTest, DataTemplatesOpenTheirViewsAndTheTitleNote) {
  struct Case {
    int resourceId;
    ViewFactory factory;
    const char* title;
    const char* finalTitle;
    int rows;
  };
  const Case cases[] = {
      {130, CreateMatchListView, "2001J11st対戦表", "2001J11st対戦表 (第5節  4月 5日終了時)", 80},
      {130, CreateMatchListView, "2001J2対戦表", "2001J2対戦表", 0},
      {131, CreateSequenceListView, "2001J11st順位表", "2001J11st順位表 (第5節  4月 5日終了時)",
       80},
      {132, CreateTotoListView, "2001TOTOの結果", "2001TOTOの結果", 0},
      {132, CreateTotoListView, "TOTOの予想リスト", "TOTOの予想リスト", 0},
      {133, CreateTotoShareListView, "2001TOTOの配当", "2001TOTOの配当", 0},
  };
  // The templates and factories are handed no season, so the global has to point at one before the
  // first document opens; it is cleared again when the loop is done.
  g_pSeasonData = &m_season;
  for (const Case& c : cases) {
    CDocTemplate docTemplate(c.resourceId, c.factory);
    CKelvoraDoc* doc = docTemplate.OpenDocumentFile(QString::fromUtf8(c.title), false);
    ASSERT_NE(doc, nullptr) << c.title;
    EXPECT_EQ(doc->GetTitle(), QString::fromUtf8(c.finalTitle));
    auto* view = qobject_cast<CListViewEx*>(doc->FirstView());
    ASSERT_NE(view, nullptr) << c.title;
    EXPECT_EQ(view->model()->rowCount(), c.rows) << c.title;
  }
  g_pSeasonData = nullptr;
}

// The second window is filled from the document's title, which by then carries the note. The title
// must come out unchanged, not with a second note, and both windows must show the same rows.
TEST_F(SeasonViewsTest, FurtherWindowShowsTheSameTableAndKeepsTheTitle) {
  g_pSeasonData = &m_season;
  for (const char* title : {"2001J11st対戦表", "2001J11st順位表"}) {
    CDocTemplate docTemplate(130, QString(title).contains(QString::fromUtf8("対戦表"))
                                      ? CreateMatchListView
                                      : CreateSequenceListView);
    CKelvoraDoc* doc = docTemplate.OpenDocumentFile(QString::fromUtf8(title), false);
    ASSERT_NE(doc, nullptr);
    const QString extended = doc->GetTitle();
    docTemplate.OpenNewWindow(doc);
    EXPECT_EQ(doc->GetTitle(), extended);
    ASSERT_EQ(doc->Frames().size(), 2);
    auto* first = qobject_cast<CListViewEx*>(doc->Frames()[0]->widget());
    auto* second = qobject_cast<CListViewEx*>(doc->Frames()[1]->widget());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->model()->rowCount(), first->model()->rowCount());
    EXPECT_EQ(second->model()->data(second->model()->index(3, 2)),
              first->model()->data(first->model()->index(3, 2)));
  }
  g_pSeasonData = nullptr;
}

// The shipped season has no toto rounds: the empty lists say so inside; the sample's
// windows carry its mark after the caption and its line above the list, while the
// document titles stay those the views and recent files know.
TEST(TotoViewNotesTest, EmptyListsSayWhyAndSampleWindowsSaySo) {
  RecordingPlatform platform;
  CMessageWnd reporter;
  const std::string repo = KELVORA_SOURCE_DIR;
  for (const bool sample : {false, true}) {
    SCOPED_TRACE(sample);
    // A season is built for each pass and ends with it, so the global pointing at it is cleared at
    // the end of the same pass.
    CSeasonData season(&reporter, repo + (sample ? "/examples/toto-sample" : ""));
    g_pSeasonData = &season;
    struct TotoWindow {
      int resourceId;
      ViewFactory factory;
      const char* title;
    };
    for (const auto& [resourceId, factory, title] :
         {TotoWindow{132, CreateTotoListView, "2001TOTOの結果"},
          TotoWindow{133, CreateTotoShareListView, "2001TOTOの配当"}}) {
      SCOPED_TRACE(title);
      CDocTemplate docTemplate(resourceId, factory);
      CKelvoraDoc* doc = docTemplate.OpenDocumentFile(QString::fromUtf8(title), false);
      ASSERT_NE(doc, nullptr);
      EXPECT_EQ(doc->GetTitle(), QString::fromUtf8(title));
      CChildFrame* frame = doc->Frames().front();
      EXPECT_EQ(frame->windowTitle(),
                QString::fromUtf8(title) + (sample ? QString::fromUtf8("（見本）") : ""));
      auto* view = qobject_cast<CListViewEx*>(doc->FirstView());
      view->resize(700, 300);
      view->show();
      auto* line = view->findChild<QLabel*>("noteLine");
      // For the shipped season the label may be missing or merely hidden; both count as no line.
      EXPECT_EQ(line && line->isVisible(), sample);
      if (sample) {
        EXPECT_TRUE(line->text().startsWith(QString::fromUtf8("これは見本です")));
        EXPECT_LE(line->geometry().bottom(), view->header()->geometry().top());
        EXPECT_GT(view->model()->rowCount(), 0);
        continue;
      }
      // Ink inside the empty list: the note.
      const QImage image = view->viewport()->grab().toImage();
      // Counts the pixels darker than mid grey. The viewport leaves out the header, so in a list
      // without rows more than 100 dark pixels can come from the note's text.
      int ink = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
      }
      EXPECT_GT(ink, 100);
    }
    g_pSeasonData = nullptr;
  }
}

// Views built without a season must still open: the match table has its 13 columns but no rows and
// no title note, and the payout list takes its initial update without a title.
TEST(SeasonViewsWithoutStoreTest, OpenEmpty) {
  CMatchListView matches(nullptr);
  matches.InitialUpdate(QString::fromUtf8("2001J2対戦表"));
  CTotoShareListView share(nullptr);
  share.OnInitialUpdate();
  EXPECT_EQ(matches.model()->rowCount(), 0);
  EXPECT_EQ(matches.model()->columnCount(), 13);
  EXPECT_TRUE(matches.PlayedTitle().isEmpty());
  EXPECT_EQ(share.model()->rowCount(), 0);
}

}  // namespace
