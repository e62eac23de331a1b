// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-season windows of 記録館 in the started program on three small seasons with
// a renamed club: each opens from its item, follows its club choice in its title, and
// a league meeting opens the round results dialog of its own season.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "platform/Cp932.h"
#include "shell/ChildFrame.h"
#include "shell/KelvoraDoc.h"
#include "shell_fixture.h"
#include "support/HistoryFixture.h"
#include "views/HistoryView.h"
#include "views/PlaceChart.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Writes the fixture's files into the program's base folder.
struct BaseFolder {
  QString dir;
  void WriteFile(const std::string& relative, const std::string& bytes) const {
    const QString path = dir + "/" + QString::fromStdString(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), qint64(bytes.size()));
  }
};

class HistoryWindowsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    history_fixture::WriteSeasons(BaseFolder{m_dir.path()});
    WriteSettings("[Settings]\nEasyHelpView=0\n");
    m_platform.SetToday({2013, 1, 1});
    ASSERT_TRUE(Start());
  }
  // Opens the 記録館 item `text` and returns its window's view.
  CHistoryView* Open(const char* text) {
    for (QAction* item : Frame()->RecordMenu()->actions()) {
      if (item->text() == U(text)) item->trigger();
    }
    CChildFrame* child = Frame()->ActiveChild();
    return child ? qobject_cast<CHistoryView*>(child->GetView()) : nullptr;
  }
  static void Choose(QComboBox* chooser, const char* club) {
    chooser->setCurrentIndex(chooser->findText(U(club)));
  }
};

TEST_F(HistoryWindowsTest, AClubsHistoryNamesEachSeasonsSpellingUnderItsLatestName) {
  CHistoryView* view = Open("クラブ史");
  ASSERT_NE(view, nullptr);
  auto* chooser = view->findChild<QComboBox*>("historyClub");
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->findText(U("市原")), -1);  // one club, under its latest name
  Choose(chooser, "千葉");
  EXPECT_EQ(Frame()->ActiveChild()->windowTitle(), U("クラブ史 - 千葉"));
  const CListTable* table = view->List()->Table();
  ASSERT_EQ(table->RowCount(), 3);
  EXPECT_EQ(FromCp932(table->Cell(0, 1)), U("市原"));
  EXPECT_EQ(FromCp932(table->Cell(1, 2)), U("J2"));
  EXPECT_EQ(FromCp932(table->Cell(0, 13)), U("降格"));
  EXPECT_TRUE(view->findChild<CPlaceChart*>("placeChart")->isVisibleTo(view));
  EXPECT_FALSE(view->findChild<QComboBox*>("historyOther")->isVisibleTo(view));
}

TEST_F(HistoryWindowsTest, HeadToHeadTotalsAndAMeetingOpensItsSeasonsMatch) {
  CHistoryView* view = Open("対戦成績");
  ASSERT_NE(view, nullptr);
  Choose(view->findChild<QComboBox*>("historyClub"), "鹿島");
  Choose(view->findChild<QComboBox*>("historyOther"), "浦和");
  EXPECT_EQ(Frame()->ActiveChild()->windowTitle(), U("対戦成績 - 鹿島 - 浦和"));
  const CListTable* table = view->List()->Table();
  ASSERT_EQ(table->RowCount(), 4);
  EXPECT_EQ(FromCp932(table->Cell(2, 5)), U("2-2(PK4-3)"));
  EXPECT_TRUE(view->findChild<QLabel*>("historySummary")
                  ->text()
                  .startsWith(U("通算: 4試合 1勝2分1敗 得点6 失点4\nホーム: 3試合 1勝2分0敗")));
  int modals = 0;
  m_ui.onModal = [&modals](QDialog&) {
    ++modals;
    return 0;
  };
  CHistoryList* list = view->List();
  const QRect first = list->visualRect(list->model()->index(0, 1));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(modals, 1);
  // A cup meeting has no match details to open.
  const QRect cup = list->visualRect(list->model()->index(2, 1));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cup.center());
  EXPECT_EQ(modals, 1);
}

TEST_F(HistoryWindowsTest, AllTimeRowsOpenTheClubsHistory) {
  CHistoryView* view = Open("J1通算成績");
  ASSERT_NE(view, nullptr);
  const CListTable* table = view->List()->Table();
  ASSERT_EQ(table->RowCount(), 5);
  EXPECT_EQ(FromCp932(table->Cell(3, 1)), U("千葉"));
  CHistoryList* list = view->List();
  const QRect row = list->visualRect(list->model()->index(3, 1));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(Frame()->ActiveChild()->windowTitle(), U("クラブ史 - 千葉"));
  ASSERT_NE(Open("リーグ記録"), nullptr);
  EXPECT_GT(
      qobject_cast<CHistoryView*>(Frame()->ActiveChild()->GetView())->List()->Table()->RowCount(),
      0);
}

}  // namespace
