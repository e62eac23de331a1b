// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the help browser and what it draws.
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QImage>

#include "gui/help_browser_fixture.h"
#include "help/HelpArrows.h"
#include "platform/UiFonts.h"
#include "support/OpenList.h"

using namespace help_test;

namespace {

// Tests how the help browser opens, what it then shows and how it closes or refuses to open. The
// fixture has already written Topics.txt and stored the show-at-start setting as 1, so a test that
// needs another file or setting replaces it before calling OpenAt, which builds a new dialog from
// the current path. Contents are checked through the pane's rows, the combo boxes and the recorded
// platform. Colours are checked on a grabbed image of the pane, with the small helpers here
// searching its pixels.
QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// QPixmap has no comparison by content, so both sides become images, which compare pixel by pixel.
bool SameImage(const QLabel* label, const QPixmap& pixmap) {
  return label->pixmap().toImage() == pixmap.toImage();
}

// The thresholds leave a gap, so blended pixels at glyph edges may count as neither blue nor dark.
bool IsBlue(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80; }
// Pure blue has a grey value of about 39 and would pass as dark without the second condition.
bool IsDark(QRgb pixel) { return qGray(pixel) < 100 && !IsBlue(pixel); }

// The leftmost column in [from, to) of the band [top, top + 12) with a pixel matching.
template <typename Test>
int FirstColumn(const QImage& image, int from, int to, int top, Test test) {
  // Columns form the outer loop: going row by row would return the first match of the topmost
  // matching row, not the leftmost one.
  for (int x = from; x < to; ++x) {
    for (int y = top; y < top + CHelpPane::kLineHeight; ++y) {
      if (test(image.pixel(x, y))) return x;
    }
  }
  // Also the result for an empty range, when from is not below to.
  return -1;
}

}  // namespace

TEST_F(HelpBrowserTest, OpensAtTheStartTopicWithItsFirstFifteenLines) {
  ASSERT_NE(OpenAt(U("目次")), nullptr);
  EXPECT_EQ(dialog->windowTitle(), U("簡易ヘルプ V1.04 - 目次"));
  ASSERT_EQ(TextPane()->Rows().size(), 15u);
  EXPECT_EQ(RowText(TextPane(), 0), U("目次の0"));
  // Rows count from 0, so row 14 is the fifteenth and last visible line.
  EXPECT_EQ(RowText(TextPane(), 14), U("目次の14 J1ルール"));
  EXPECT_TRUE(TextBar()->isEnabled());
  EXPECT_EQ(TextBar()->minimum(), 0);
  // 20 body lines less 15 visible rows leave 5 steps.
  EXPECT_EQ(TextBar()->maximum(), 5);
  EXPECT_EQ(TextBar()->value(), 0);
  EXPECT_TRUE(SameImage(Child<QLabel>("backArrow"), ArrowPixmap(ArrowDirection::Back, false)));
  EXPECT_TRUE(
      SameImage(Child<QLabel>("forwardArrow"), ArrowPixmap(ArrowDirection::Forward, false)));
  EXPECT_TRUE(RefPane()->Rows().empty());
  EXPECT_EQ(platform.waitDepth, 0);
  // At least one use shows that the depth of 0 above does not come from never having waited.
  EXPECT_GT(platform.waitCursorUses, 0);
}

TEST_F(HelpBrowserTest, TheListsHoldTheSortedKeywordsWithTheMissingOneLast) {
  ASSERT_NE(OpenAt(U("目次")), nullptr);
  const auto* k1 = Child<QComboBox>("k1List");
  const auto* k2 = Child<QComboBox>("k2List");
  const auto* k3 = Child<QComboBox>("k3List");
  // 短 (0x925A) precedes 目 (0x96DA) in Shift-JIS, while Unicode order would swap them. The
  // asterisks come last by rule, not by bytes: 0x2A would sort before J.
  EXPECT_EQ(Entries(k1),
            (QStringList{U("J1ルール"), U("J2ルール"), U("短い話"), U("目次"), U("*****")}))
      << "Shift-JIS byte order";
  EXPECT_EQ(k1->currentText(), U("目次"));
  // J2ルール and 短い話 both lack a second keyword, yet share one entry of asterisks.
  EXPECT_EQ(Entries(k2), (QStringList{U("もくじ"), U("ルール1"), U("*****")}));
  EXPECT_EQ(k2->currentText(), U("もくじ"));
  EXPECT_EQ(Entries(k3), QStringList{U("*****")});
  EXPECT_EQ(k3->currentText(), U("*****"));
}

// Even with the current entry further down, the list opens below the box.
TEST_F(HelpBrowserTest, EachListDropsDownBelowItsBox) {
  ASSERT_NE(OpenAt(U("目次")), nullptr);
  for (const char* name : {"k1List", "k2List", "k3List"}) {
    auto* list = Child<QComboBox>(name);
    list->showPopup();
    // 目次 is the fourth entry of k1List, so a list that laid its current entry over the box would
    // start above it. Comparing with the middle of the box tolerates a small overlap at its lower
    // edge.
    EXPECT_GT(list->view()->window()->geometry().top(),
              list->mapToGlobal(QPoint(0, list->height() / 2)).y())
        << name;
    list->hidePopup();
  }
}

TEST_F(HelpBrowserTest, LinksAreDrawnInBlueAtTheWidthOfTheTextBeforeThem) {
  ASSERT_NE(OpenAt(U("目次")), nullptr);
  const PaneRow& row = TextPane()->Rows().at(1);
  ASSERT_EQ(row.links.size(), 2u);
  const QFontMetrics metrics(DisplayFont());
  const int margin = CHelpPane::kMargin;
  // Found in sort order from the end: J2ルール first.
  const PaneLink& j2 = row.links[0];
  const PaneLink& j1 = row.links[1];
  EXPECT_EQ(j1.rect.left(), margin);
  EXPECT_EQ(j2.rect.left(), margin + metrics.horizontalAdvance(U("J1ルールと")));
  EXPECT_EQ(j2.rect.width(), metrics.horizontalAdvance(U("J2ルール")));

  const QImage image = TextPane()->grab().toImage();
  const int top = margin + CHelpPane::kLineHeight;
  // QRect::right() is the last column inside the rectangle, so the gap starts one further on and
  // holds only と.
  const int gapStart = j1.rect.right() + 1;
  const int firstBlue = FirstColumn(image, 0, image.width(), top, IsBlue);
  EXPECT_GE(firstBlue, margin);
  // Three pixels of tolerance allow for the blank space a glyph may have at its left side.
  EXPECT_LT(firstBlue, margin + 3);
  EXPECT_NE(FirstColumn(image, gapStart, j2.rect.left(), top, IsDark), -1) << "と is black";
  EXPECT_EQ(FirstColumn(image, gapStart, j2.rect.left(), top, IsBlue), -1);
  const int blue = FirstColumn(image, j2.rect.left(), image.width(), top, IsBlue);
  EXPECT_GE(blue, j2.rect.left());
  EXPECT_LT(blue, j2.rect.left() + 3);
  EXPECT_EQ(FirstColumn(image, j2.rect.right() + 1, image.width(), top, IsBlue), -1);
  EXPECT_EQ(image.pixel(image.width() / 2, image.height() - 6), QColor(Qt::white).rgb());
}

TEST_F(HelpBrowserTest, TheKeywordThatOpenedTheTopicIsNoLink) {
  ASSERT_NE(OpenAt(U("目次")), nullptr);
  EXPECT_TRUE(TextPane()->Rows().at(2).links.empty());  // 目次はここ
  const QImage image = TextPane()->grab().toImage();
  const int top = CHelpPane::kMargin + 2 * CHelpPane::kLineHeight;
  EXPECT_EQ(FirstColumn(image, 0, image.width(), top, IsBlue), -1);
  // Dark pixels prove that the line was drawn, so the missing blue is not just an empty band.
  EXPECT_NE(FirstColumn(image, 0, image.width(), top, IsDark), -1);
}

TEST_F(HelpBrowserTest, AShortTopicNeedsNoScrollBar) {
  ASSERT_NE(OpenAt(U("短い話")), nullptr);
  // Exactly 15 lines still fit, which makes this the longest topic without scrolling.
  EXPECT_EQ(TextPane()->Rows().size(), 15u);
  EXPECT_FALSE(TextBar()->isEnabled());
  EXPECT_EQ(dialog->windowTitle(), U("簡易ヘルプ V1.04 - 短い話"));
}

TEST_F(HelpBrowserTest, AnUnreadableEntryFileKeepsTheBrowserClosed) {
  path = QString::fromStdString(files.base) + "/TxtData/Missing.txt";
  EXPECT_EQ(OpenAt(U("目次")), nullptr);
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{path.toStdString() + "\nファイル を読み出し出来ません."});
  EXPECT_FALSE(dialog->isVisible());
  // The fixture still owns the dialog after OpenAt returned nullptr, so the refusal can be checked
  // through DoModal as well.
  EXPECT_EQ(dialog->DoModal(), -1);
}

TEST_F(HelpBrowserTest, AStartKeywordThatNoTopicCarriesKeepsTheBrowserClosed) {
  EXPECT_EQ(OpenAt(U("ない話")), nullptr);
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"ファイル:" + path.toStdString() +
                                     "に\n検索キーワード:ない話が\n見つかりません。"});
  // The wait must also end on the path where the search fails.
  EXPECT_EQ(platform.waitDepth, 0);
}

TEST_F(HelpBrowserTest, TheCheckBoxShowsAndTogglesTheStoredSettingAtOnce) {
  // Overrides the 1 from SetUp before the dialog is built, so the unchecked box must come from the
  // stored value.
  g_profileSettings.SetEasyHelpView(0);
  ASSERT_NE(OpenAt(U("目次")), nullptr);
  auto* box = Child<QCheckBox>("showAtStart");
  EXPECT_EQ(box->text(), U("起動時に表示(&S)"));
  EXPECT_FALSE(box->isChecked());
  box->click();
  EXPECT_TRUE(box->isChecked());
  // Read while the dialog is still open: the click itself stores the setting, not the closing.
  EXPECT_EQ(g_profileSettings.GetEasyHelpView(), 1);
  box->click();
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(g_profileSettings.GetEasyHelpView(), 0);
  dialog->reject();
  EXPECT_EQ(g_profileSettings.GetEasyHelpView(), 0) << "closing does not undo it";
}

TEST_F(HelpBrowserTest, EnterAndEscCloseTheBrowser) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // Each key needs a newly opened browser, as the previous pass closed its own.
    ASSERT_NE(OpenAt(U("目次")), nullptr);
    // The scroll bar does not use these keys, so they pass on to the dialog.
    QTest::keyClick(TextBar(), key);
    EXPECT_FALSE(dialog->isVisible()) << key;
  }
  EXPECT_TRUE(platform.messages.empty());
}

// The keyword boxes keep their template width; their open lists show long keywords whole.
TEST_F(HelpBrowserTest, OpenKeywordListsShowTheLongestKeywordWhole) {
  std::vector<std::string> lines;
  for (const std::string& line : TopicsText()) lines.push_back(ToCp932(U(line.c_str())));
  for (const char* line : {"[*]", "k1:スポーツ振興投票の実施等に関する法律",
                           "k2:チャンピオンシップ", "k3:サントリーチャンピオンシップ", "d:法律"}) {
    lines.push_back(ToCp932(U(line)));
  }
  // Replaces the fixture's file with the same topics plus one that gives each of the three lists a
  // long keyword.
  path = QString::fromStdString(files.Write("Topics.txt", lines));
  ASSERT_NE(OpenAt(U("目次")), nullptr);
  for (const char* name : {"k1List", "k2List", "k3List"}) {
    // Names the list in failures reported from inside the shared helper.
    SCOPED_TRACE(name);
    ExpectOpenListShowsEveryEntryWhole(*Child<QComboBox>(name));
  }
  QComboBox* k1 = Child<QComboBox>("k1List");
  EXPECT_GT(k1->view()->window()->width(), k1->width());
}
