// SPDX-License-Identifier: GPL-3.0-or-later
// Previews, links, history, the keyword lists and scrolling of the help browser.
#include <QApplication>
#include <QImage>
#include <QScreen>

#include "gui/help_browser_fixture.h"
#include "help/HelpArrows.h"

using namespace help_test;

namespace {

bool Shows(const QLabel* arrow, ArrowDirection direction, bool available) {
  return arrow->pixmap().toImage() == ArrowPixmap(direction, available).toImage();
}

}  // namespace

class HelpNavigationTest : public HelpBrowserTest {
 protected:
  void SetUp() override {
    HelpBrowserTest::SetUp();
    ASSERT_NE(OpenAt(U("目次")), nullptr);
  }
  QLabel* Back() const { return Child<QLabel>("backArrow"); }
  QLabel* Forward() const { return Child<QLabel>("forwardArrow"); }
  void Click(const QPoint& point) { QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, point); }
  void Hover(const QPoint& point) { QTest::mouseMove(dialog.get(), point); }
  void Step(QScrollBar* bar, QAbstractSlider::SliderAction action, int times = 1) {
    for (int i = 0; i < times; ++i) bar->triggerAction(action);
  }
  QString Field(const char* name) const { return RowText(Child<CHelpPane>(name), 0); }
};

TEST_F(HelpNavigationTest, PointingAtALinkPreviewsItsTopic) {
  Hover(LinkPoint(1, 1));  // J1ルール
  ASSERT_EQ(RefPane()->Rows().size(), 7u);
  EXPECT_EQ(RowText(RefPane(), 0), U("J1ルールの0"));
  EXPECT_EQ(Field("k1Field"), U("J1ルール"));
  EXPECT_EQ(Field("k2Field"), U("ルール1"));
  EXPECT_EQ(Field("k3Field"), U("*****"));
  auto* refBar = Child<QScrollBar>("refScrollBar");
  EXPECT_TRUE(refBar->isEnabled());
  EXPECT_EQ(refBar->maximum(), 23);

  // Scrolled, the preview stays while the pointer moves away from the links.
  Step(refBar, QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(RowText(RefPane(), 0), U("J1ルールの1"));
  Hover(TextPane()->pos() + QPoint(400, 100));
  EXPECT_EQ(RowText(RefPane(), 0), U("J1ルールの1"));
  EXPECT_EQ(refBar->value(), 1);
  // The movement reset the first line: the next step continues from line 0.
  Step(refBar, QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(RowText(RefPane(), 0), U("J1ルールの1"));
  // After a scroll the same word previews afresh, from its first line.
  Hover(LinkPoint(1, 1));
  EXPECT_EQ(RowText(RefPane(), 0), U("J1ルールの0"));

  Hover(LinkPoint(1, 0));  // J2ルール
  EXPECT_EQ(RowText(RefPane(), 0), U("J2ルールの0"));
  EXPECT_EQ(Field("k2Field"), U("*****"));
  EXPECT_EQ(platform.beeps, 0);
}

TEST_F(HelpNavigationTest, AClickOnALinkOpensItsTopicAndBackReturnsWhereItWasLeft) {
  Step(TextBar(), QAbstractSlider::SliderSingleStepAdd, 2);
  EXPECT_EQ(RowText(TextPane(), 0), U("目次はここ"));
  Click(LinkPoint(1, 0));  // 目次の3 J1ルール
  EXPECT_EQ(RowText(TextPane(), 0), U("J1ルールの0"));
  EXPECT_EQ(TextBar()->maximum(), 15);
  EXPECT_EQ(TextBar()->value(), 0);
  EXPECT_EQ(Child<QComboBox>("k1List")->currentText(), U("J1ルール"));
  EXPECT_EQ(dialog->windowTitle(), U("簡易ヘルプ V1.04 - 目次"));
  EXPECT_TRUE(RefPane()->Rows().empty()) << "the preview is cleared";
  EXPECT_TRUE(Shows(Back(), ArrowDirection::Back, true));
  EXPECT_TRUE(Shows(Forward(), ArrowDirection::Forward, false));

  Step(TextBar(), QAbstractSlider::SliderSingleStepAdd, 4);
  Click(Back()->geometry().center());
  EXPECT_EQ(RowText(TextPane(), 0), U("目次はここ"));
  EXPECT_EQ(TextBar()->value(), 2);
  EXPECT_TRUE(Shows(Back(), ArrowDirection::Back, false));
  EXPECT_TRUE(Shows(Forward(), ArrowDirection::Forward, true));

  Click(Forward()->geometry().center());
  EXPECT_EQ(RowText(TextPane(), 0), U("J1ルールの4"));
  EXPECT_EQ(TextBar()->value(), 4);
  EXPECT_TRUE(Shows(Forward(), ArrowDirection::Forward, false));
  EXPECT_EQ(platform.beeps, 0);
}

TEST_F(HelpNavigationTest, ANewLinkAfterBackDiscardsTheForwardPlace) {
  Click(LinkPoint(1, 1));  // J1ルール
  Click(Back()->geometry().center());
  Click(LinkPoint(1, 0));  // J2ルール
  EXPECT_EQ(RowText(TextPane(), 0), U("J2ルールの0"));
  EXPECT_TRUE(Shows(Forward(), ArrowDirection::Forward, false));
  EXPECT_TRUE(Shows(Back(), ArrowDirection::Back, true));
  Click(Forward()->geometry().center());
  EXPECT_EQ(platform.beeps, 1) << "an unavailable arrow only beeps";
  EXPECT_EQ(RowText(TextPane(), 0), U("J2ルールの0"));
}

TEST_F(HelpNavigationTest, AClickBesideTheLinksBeeps) {
  Click(TextPane()->pos() + QPoint(400, 100));
  Click(Back()->geometry().center());
  EXPECT_EQ(platform.beeps, 2);
  EXPECT_EQ(RowText(TextPane(), 0), U("目次の0"));
}

TEST_F(HelpNavigationTest, ChoosingAListEntryOpensItsTopic) {
  auto* k2 = Child<QComboBox>("k2List");
  k2->setCurrentIndex(1);  // ルール1
  EXPECT_EQ(RowText(TextPane(), 0), U("J1ルールの0"));
  EXPECT_EQ(Child<QComboBox>("k1List")->currentText(), U("J1ルール"));
  EXPECT_EQ(k2->currentText(), U("ルール1"));
  EXPECT_TRUE(Shows(Back(), ArrowDirection::Back, true));
  // Reached by its second keyword, the topic's own first keyword is a link in it.
  EXPECT_EQ(TextPane()->Rows().at(0).links.size(), 1u);
  EXPECT_EQ(platform.beeps, 0);

  auto* k1 = Child<QComboBox>("k1List");
  k1->setCurrentIndex(k1->count() - 1);  // *****
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(RowText(TextPane(), 0), U("J1ルールの0"));
}

TEST_F(HelpNavigationTest, ScrollingIsClampedAndBeepsPastEitherEnd) {
  Step(TextBar(), QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(TextBar()->value(), 0);
  Step(TextBar(), QAbstractSlider::SliderSingleStepAdd, 6);
  EXPECT_EQ(platform.beeps, 2);
  EXPECT_EQ(TextBar()->value(), 5);
  EXPECT_EQ(RowText(TextPane(), 14), U("目次の19 J1ルール"));
  // Page steps and the ends move nothing.
  Step(TextBar(), QAbstractSlider::SliderPageStepSub);
  Step(TextBar(), QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(TextBar()->value(), 5);
  EXPECT_EQ(RowText(TextPane(), 0), U("目次の5 J1ルール"));
  // The keyboard scrolls line by line through the scroll bar, which has the focus.
  EXPECT_TRUE(TextBar()->hasFocus());
  QTest::keyClick(TextBar(), Qt::Key_Up);
  EXPECT_EQ(TextBar()->value(), 4);
  EXPECT_EQ(platform.beeps, 2);
  EXPECT_TRUE(platform.messages.empty());
}

// Chosen from the list by keyboard, a short topic takes the keys away from the list.
TEST_F(HelpNavigationTest, ArrowKeysAfterAShortTopicOpenNothing) {
  QComboBox* k1 = Child<QComboBox>("k1List");
  k1->setCurrentIndex(0);  // J1ルール
  k1->setFocus();
  QTest::keyClick(k1, Qt::Key_Down);  // J2ルール, 16 lines: the bar takes the keys
  EXPECT_TRUE(TextBar()->hasFocus());
  k1->setFocus();
  QTest::keyClick(k1, Qt::Key_Down);  // 短い話, 15 lines: no bar
  ASSERT_EQ(RowText(TextPane(), 0), U("短い話の0"));
  EXPECT_FALSE(k1->hasFocus());
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) QTest::keyClick(focused, key);
  EXPECT_EQ(RowText(TextPane(), 0), U("短い話の0"));
  EXPECT_EQ(k1->currentText(), U("短い話"));
}

// The rows of lines measured before are placed again by where the lines stand now.
TEST_F(HelpNavigationTest, AScrolledLineKeepsItsLinksOnItsNewRow) {
  const std::vector<PaneRow> opened = TextPane()->Rows();
  Step(TextBar(), QAbstractSlider::SliderSingleStepAdd, 3);
  Step(TextBar(), QAbstractSlider::SliderSingleStepSub);
  const std::vector<PaneRow>& scrolled = TextPane()->Rows();
  ASSERT_EQ(scrolled.size(), opened.size());
  for (std::size_t r = 0; r + 2 < opened.size(); ++r) {
    const PaneRow& before = opened[r + 2];
    EXPECT_EQ(scrolled[r].text, before.text) << r;
    ASSERT_EQ(scrolled[r].links.size(), before.links.size()) << r;
    for (std::size_t k = 0; k < before.links.size(); ++k) {
      EXPECT_EQ(scrolled[r].links[k].rect,
                before.links[k].rect.translated(0, -2 * CHelpPane::kLineHeight))
          << r << "," << k;
    }
  }
  Step(TextBar(), QAbstractSlider::SliderSingleStepSub, 2);
  for (std::size_t r = 0; r < opened.size(); ++r) {
    ASSERT_EQ(TextPane()->Rows()[r].links.size(), opened[r].links.size()) << r;
    for (std::size_t k = 0; k < opened[r].links.size(); ++k)
      EXPECT_EQ(TextPane()->Rows()[r].links[k].rect, opened[r].links[k].rect) << r << "," << k;
  }
}

TEST_F(HelpNavigationTest, ReleasingTheThumbMovesThere) {
  TextBar()->setSliderDown(true);
  TextBar()->setSliderPosition(3);
  EXPECT_EQ(RowText(TextPane(), 0), U("目次の0")) << "dragging moves nothing yet";
  TextBar()->setSliderDown(false);
  EXPECT_EQ(RowText(TextPane(), 0), U("目次の3 J1ルール"));
  EXPECT_EQ(TextBar()->value(), 3);
}

TEST_F(HelpNavigationTest, AFifteenLineTopicDisablesTheBarASixteenLineOneEnablesIt) {
  Child<QComboBox>("k1List")->setCurrentIndex(2);  // 短い話
  EXPECT_FALSE(TextBar()->isEnabled());
  Child<QComboBox>("k1List")->setCurrentIndex(1);  // J2ルール
  EXPECT_TRUE(TextBar()->isEnabled());
  EXPECT_EQ(TextBar()->maximum(), 1);
}

TEST_F(HelpNavigationTest, AWheelNotchOverThePaneIsALineStep) {
  const QPoint inPane = TextPane()->geometry().center();
  QWheelEvent down(inPane, dialog->mapToGlobal(inPane), {}, {0, -240}, Qt::NoButton, {},
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(dialog.get(), &down);
  EXPECT_EQ(TextBar()->value(), 2);
}

TEST_F(HelpBrowserTest, ATopicReachedByItsSecondKeywordShowsTheMissingFirstOne) {
  const std::vector<std::string> text = {
      "[*]",
      "k2:" + ToCp932(U("二番")),
      "d:" + ToCp932(U("行く先はA")),
      std::string(90, '-') + "A",  // the link lies beyond the right edge
      "[*]",
      "k1:A",
      "k2:B",
      "k3:C",
      "d:a"};
  path = QString::fromStdString(files.Write("Other.txt", text));
  ASSERT_NE(OpenAt(U("二番")), nullptr);
  EXPECT_EQ(Child<QComboBox>("k1List")->currentText(), U("*****"));
  EXPECT_EQ(Child<QComboBox>("k2List")->currentText(), U("二番"));

  const PaneLink& beyond = TextPane()->Rows().at(1).links.at(0);
  ASSERT_GT(beyond.rect.left(), TextPane()->TextRect().right());
  QTest::mouseMove(dialog.get(), beyond.rect.center() + TextPane()->pos());
  EXPECT_TRUE(RefPane()->Rows().empty());

  QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, LinkPoint(0, 0));
  EXPECT_EQ(RowText(TextPane(), 0), "a");
  // Back searches the empty first keyword: the first topic lacking a keyword.
  QTest::mouseClick(dialog.get(), Qt::LeftButton, {},
                    Child<QLabel>("backArrow")->geometry().center());
  EXPECT_EQ(RowText(TextPane(), 0), U("行く先はA"));
  EXPECT_EQ(Child<QComboBox>("k1List")->currentText(), U("*****"));
  EXPECT_EQ(platform.beeps, 0);
}

// A line step moves the pane's pixels on the screen and draws the line that comes in,
// and the scroll bar draws its thumb where it was and where it is (the whole bar at
// either end): what the screen shows is what a full repaint of each draws.
TEST_F(HelpNavigationTest, ALineStepOnTheScreenIsTheFullRepaint) {
  const auto onScreen = [this](QWidget* widget) {
    QApplication::processEvents();
    const QRect rect(widget->mapTo(dialog.get(), QPoint(0, 0)), widget->size());
    return dialog->screen()
        ->grabWindow(dialog->winId())
        .toImage()
        .copy(rect)
        .convertToFormat(QImage::Format_RGB32);
  };
  const auto repainted = [](QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  ASSERT_EQ(onScreen(TextPane()), repainted(TextPane()));
  ASSERT_GT(TextBar()->maximum(), 3);
  for (const auto action :
       {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepAdd,
        QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepAdd,
        QAbstractSlider::SliderToMaximum, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderToMinimum,
        QAbstractSlider::SliderSingleStepAdd}) {
    Step(TextBar(), action);
    EXPECT_EQ(onScreen(TextPane()), repainted(TextPane())) << action;
    EXPECT_EQ(onScreen(TextBar()), repainted(TextBar())) << action;
  }
}
