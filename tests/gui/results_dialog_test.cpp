// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "core/results_season_fixture.h"
#include "platform/Cp932.h"
#include "results/MatchResultDlg.h"
#include "results/MatchResultTexts.h"
#include "results/MatchValueBox.h"
#include "support/OpenList.h"
#include "support/RecordingPlatform.h"

namespace {

// Drives the match result dialog over a small season written for each test and compares what it
// shows with the loaded store. The fixture writes the season, loads it, builds the dialog on the
// store's pointer and shows it, so a fixture test begins with an open dialog on its first match.
// Tests choose rows in combo boxes found by object name, and ExpectShows compares the value boxes
// with texts composed from the store's own record. Two tests work without the fixture: one places
// a dialog that has no store over an owner window, the other reads the pixels of a single value
// box.
class ResultsDialog : public ::testing::Test {
 protected:
  ResultsDialog() {
    WriteSmallSeason(m_season);
    m_store = m_season.Load();
    m_dialog = std::make_unique<CMatchResultDlg>(m_store.get());
    m_dialog->show();
  }

  // The name has to be the object name of a combo box in the dialog, because findChild returns
  // null for any other and the callers use the result directly.
  QComboBox* List(const char* name) { return m_dialog->findChild<QComboBox*>(name); }
  QString Value(const char* name) { return m_dialog->findChild<MatchValueBox*>(name)->Value(); }
  QStringList Items(const char* name) {
    QStringList items;
    for (int i = 0; i < List(name)->count(); ++i) items << List(name)->itemText(i);
    return items;
  }

  // The seven values shown equal the texts composed from `match`.
  void ExpectShows(const MatchRecord& match) {
    // The composed texts are in code page 932, so each is converted before it is compared with a
    // QString. EXPECT rather than ASSERT lets one run report every box that differs.
    const MatchResultTexts texts = ComposeMatchResultTexts(match);
    EXPECT_EQ(Value("dateTimeValue"), FromCp932(texts.dateTime));
    EXPECT_EQ(Value("stadiumValue"), FromCp932(texts.stadium));
    EXPECT_EQ(Value("weatherValue"), FromCp932(texts.weather));
    EXPECT_EQ(Value("attendanceValue"), FromCp932(texts.attendance));
    EXPECT_EQ(Value("refereesValue"), FromCp932(texts.referees));
    EXPECT_EQ(Value("homeScoreValue"), FromCp932(texts.homeScore));
    EXPECT_EQ(Value("awayScoreValue"), FromCp932(texts.awayScore));
  }

  // The order of these members matters: they are destroyed from last to first, so the dialog goes
  // before the store whose pointer it was given, and the platform recorder is in place before the
  // dialog is built.
  RecordingPlatform m_platform;
  ResultsSeason m_season;
  std::unique_ptr<CSeasonData> m_store;
  std::unique_ptr<CMatchResultDlg> m_dialog;
};

TEST_F(ResultsDialog, OpensOnTheFirstMatchOfTheFirstJ1Round) {
  EXPECT_EQ(m_dialog->windowTitle(), QString::fromUtf8("対戦結果"));
  EXPECT_EQ(Items("competitionList"),
            (QStringList{QString::fromUtf8("2001J11stステージ"),
                         QString::fromUtf8("2001J12ndステージ"), "2001J2"}));
  EXPECT_EQ(List("competitionList")->currentIndex(), 0);
  EXPECT_EQ(Items("roundList").size(), 15);
  EXPECT_EQ(List("roundList")->currentText(), QString::fromUtf8(" 1節"));
  EXPECT_EQ(Items("homeTeamList").size(), 8);
  EXPECT_EQ(List("homeTeamList")->currentText(), "Home1-1");
  EXPECT_EQ(List("awayTeamList")->currentText(), "Away1-1");
  // GetMatch takes the competition, the round and the match within the round, the last two counted
  // from zero: the entry " 1節" is round 0.
  ExpectShows(m_store->GetMatch(kJ1First, 0, 0));
  EXPECT_TRUE(Value("dateTimeValue").startsWith(QString::fromUtf8("  4月10日() 14:30")));
  EXPECT_GT(m_platform.waitCursorUses, 0);
  // Opening must have used the wait cursor at least once, yet none may still be in force when the
  // dialog is up.
  EXPECT_EQ(m_platform.waitDepth, 0);
}

TEST_F(ResultsDialog, ChoosingJ2FillsItsRoundsAndTeams) {
  // The competition constant serves both as the row in the list and as the first argument of
  // GetMatch, so the list order and the constants must agree.
  List("competitionList")->setCurrentIndex(kJ2);
  const QStringList rounds = Items("roundList");
  // An ASSERT, since first() and last() below need a list that is not empty.
  ASSERT_EQ(rounds.size(), 44);
  EXPECT_EQ(rounds.first(), QString::fromUtf8(" 1節"));
  EXPECT_EQ(rounds.last(), QString::fromUtf8("44節"));
  EXPECT_EQ(List("roundList")->currentIndex(), 0);
  EXPECT_EQ(Items("homeTeamList"),
            (QStringList{"Home1-1", "Home1-2", "Home1-3", "Home1-4", "Home1-5", "Home1-6"}));
  EXPECT_EQ(Items("awayTeamList").size(), 6);
  ExpectShows(m_store->GetMatch(kJ2, 0, 0));
}

// The 44 rounds drop below the list and scroll, as far as the template's height allows.
TEST_F(ResultsDialog, LongRoundListScrolls) {
  List("competitionList")->setCurrentIndex(kJ2);
  QComboBox* rounds = List("roundList");
  // The popup must be open before the scroll bar is examined: isVisible() is false for a child of
  // a hidden window.
  rounds->showPopup();
  EXPECT_TRUE(rounds->view()->verticalScrollBar()->isVisible());
  // The popup is a window of its own with a geometry in screen coordinates, so the middle of the
  // closed box is mapped to the screen too. A popup laid over the box would start above that
  // middle.
  EXPECT_GT(rounds->view()->window()->geometry().top(),
            rounds->mapToGlobal(QPoint(0, rounds->height() / 2)).y());
  rounds->hidePopup();
}

// Every open list shows every entry whole.
TEST_F(ResultsDialog, OpenListsAreAsWideAsTheirWidestEntry) {
  for (const char* name : {"competitionList", "roundList", "homeTeamList", "awayTeamList"}) {
    SCOPED_TRACE(name);
    ExpectOpenListShowsEveryEntryWhole(*List(name));
  }
}

// The closed competition list shows each name whole ("2001J11stステージ"), with the
// round list beside it.
TEST_F(ResultsDialog, TheClosedCompetitionListShowsWholeNames) {
  QComboBox* box = List("competitionList");
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.rect = box->rect();
  // The edit field is the part of the box the style leaves for text beside its arrow and frame, so
  // that width is the limit, not the width of the whole box.
  const QRect field =
      box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
  for (int i = 0; i < box->count(); ++i) {
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)), field.width())
        << box->itemText(i).toStdString();
  }
  EXPECT_LT(box->geometry().right(), List("roundList")->geometry().left());
  EXPECT_LE(List("roundList")->geometry().right(), m_dialog->width());
}

TEST_F(ResultsDialog, EitherTeamListPicksTheMatchInBoth) {
  List("roundList")->setCurrentIndex(1);
  // The season's team names carry round and match, both counted from one: row 1 of the round list
  // gives "Home2-1".
  EXPECT_EQ(List("homeTeamList")->currentText(), "Home2-1");

  // Row 2 of the away list is the third match of the round, so the home list must move to row 2 as
  // well; the next step checks the same link from the home side.
  List("awayTeamList")->setCurrentIndex(2);
  EXPECT_EQ(List("homeTeamList")->currentIndex(), 2);
  ExpectShows(m_store->GetMatch(kJ1First, 1, 2));

  List("homeTeamList")->setCurrentIndex(6);
  EXPECT_EQ(List("awayTeamList")->currentIndex(), 6);
  ExpectShows(m_store->GetMatch(kJ1First, 1, 6));
  EXPECT_EQ(m_platform.waitDepth, 0);
}

TEST_F(ResultsDialog, KeyboardChoiceOfAnAwayTeamFollowsToo) {
  QComboBox* away = List("awayTeamList");
  away->setFocus();
  // Each Down moves the closed list one row, 0 to 1 to 2, and the home list must follow without
  // the popup ever being opened.
  QTest::keyClick(away, Qt::Key_Down);
  QTest::keyClick(away, Qt::Key_Down);
  EXPECT_EQ(away->currentIndex(), 2);
  EXPECT_EQ(List("homeTeamList")->currentIndex(), 2);
  ExpectShows(m_store->GetMatch(kJ1First, 0, 2));
}

TEST_F(ResultsDialog, RoundWithoutBlockShowsTheFirstBlock) {
  // The dialog opens on "Home1-1" already, so the test first moves to the second round; otherwise
  // the return to the first block could not be told from no change at all.
  List("roundList")->setCurrentIndex(1);
  List("roundList")->setCurrentIndex(11);
  EXPECT_EQ(List("homeTeamList")->currentText(), "Home1-1");
  EXPECT_EQ(List("homeTeamList")->currentIndex(), 0);
  ExpectShows(m_store->GetMatch(kJ1First, 0, 0));
}

TEST_F(ResultsDialog, CompetitionWithoutMatchDataShowsEmptyValues) {
  List("competitionList")->setCurrentIndex(kJ1Second);
  EXPECT_EQ(Items("roundList").size(), 15);
  // The team list keeps its eight rows without match data; only their texts are empty.
  EXPECT_EQ(Items("homeTeamList"), QStringList(8, QString()));
  for (const char* box : {"dateTimeValue", "stadiumValue", "weatherValue", "attendanceValue",
                          "refereesValue", "homeScoreValue", "awayScoreValue"})
    EXPECT_EQ(Value(box), QString()) << box;
}

TEST_F(ResultsDialog, OkAndCancelBothClose) {
  struct Case {
    const char* button;
    int result;
  } const cases[] = {{"okButton", QDialog::Accepted}, {"cancelButton", QDialog::Rejected}};
  for (const Case& c : cases) {
    // Both cases use the same dialog, so it has to be shown again after the first click has closed
    // it.
    m_dialog->show();
    auto* button = m_dialog->findChild<QPushButton*>(c.button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(m_dialog->isVisible()) << c.button;
    EXPECT_EQ(m_dialog->result(), c.result) << c.button;
  }
  EXPECT_EQ(m_dialog->findChild<QPushButton*>("cancelButton")->text(), QString::fromUtf8("ｷｬﾝｾﾙ"));
  EXPECT_TRUE(m_dialog->findChild<QPushButton*>("okButton")->isDefault());
}

TEST(ResultsDialogPlacement, CentredOverItsOwner) {
  RecordingPlatform platform;
  QMainWindow owner;
  owner.setGeometry(100, 80, 900, 700);
  owner.show();
  CMatchResultDlg dialog(nullptr, &owner);
  dialog.show();
  // Manhattan length is |dx| + |dy|, so a centre rounded by one pixel in each direction, 1 + 1 =
  // 2, still passes.
  const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2);
}

// The value is drawn on the button-face colour from 3 px in, vertically centred; the
// rest of the box shows the dialog behind it.
TEST(ResultsValueBox, DrawsTheValueOnButtonFaceFromThreePixelsIn) {
  QWidget dialog;
  QPalette palette = dialog.palette();
  // Three distinct colours tell the parts apart in the picture: white is the dialog behind, red
  // the button face, black the text.
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::Button, Qt::red);
  palette.setColor(QPalette::WindowText, Qt::black);
  dialog.setPalette(palette);
  MatchValueBox box(&dialog);
  box.setGeometry(0, 0, 200, 26);
  box.SetValue(QString::fromUtf8(" 35,240人"));
  dialog.resize(200, 26);
  const QImage image = dialog.grab().toImage();

  const int middle = image.height() / 2;
  EXPECT_EQ(image.pixelColor(2, middle), QColor(Qt::white));
  // The value begins with a blank, so no glyph covers column 3 and the pixel there is plain button
  // face.
  EXPECT_EQ(image.pixelColor(3, middle), QColor(Qt::red));
  // -1 means that no red row has been met yet; the first one sets top, and each later one moves
  // bottom down.
  int top = -1, bottom = -1, dark = 0;
  for (int y = 1; y < image.height() - 1; ++y) {
    for (int x = 1; x < image.width() - 1; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == QColor(Qt::red)) {
        if (top < 0) top = y;
        bottom = y;
      }
      // Pure red has a lightness of 127 and white 255, so a pixel below 80 can only come from the
      // black text.
      if (c.lightness() < 80) ++dark;
    }
  }
  ASSERT_GE(top, 0);
  // Compares the free rows above and below the red band: in a picture 26 high, a band from row 5
  // to row 20 leaves 5 and 25 - 20 = 5. One row of difference allows for an odd remainder.
  EXPECT_LE(std::abs(top - (image.height() - 1 - bottom)), 1);
  EXPECT_GT(dark, 20);
}

}  // namespace
