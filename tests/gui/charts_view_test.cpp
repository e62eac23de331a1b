// SPDX-License-Identifier: GPL-3.0-or-later
// The chart windows on the shipped season: opening from the template, hover texts,
// click-to-highlight, saving as PNG and SVG, printing to a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <optional>
#include <utility>

#include "charts/ChartFiles.h"
#include "charts/ChartPainter.h"
#include "charts/ChartTitles.h"
#include "charts/ChartView.h"
#include "charts/PortableSvg.h"
#include "platform/Cp932.h"
#include "platform/Printing.h"
#include "platform/UiFonts.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DocTemplate.h"
#include "shell/KelvoraDoc.h"
#include "shell_fixture.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedUi.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

class ChartViewTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  // A shown chart window of `title` at 1000 x 700.
  std::unique_ptr<CChartView> Open(const char* title) {
    auto view = std::make_unique<CChartView>(&m_season, nullptr);
    view->resize(1000, 700);
    view->ShowChart(U(title));
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
  }

  // The widget point of point `round` (1-based) of the club at legend place `place`.
  static QPoint PointOf(const CChartView& view, int place, int round) {
    const ChartPoint& point = view.Model().series[place].points[round - 1];
    return QPoint(qRound(view.Geometry().X(point.x)), qRound(view.Geometry().Y(point.y)));
  }

  RecordingPlatform m_platform{{2001, 12, 31}};
  ScriptedUi m_ui;
  CMessageWnd m_reporter;
  CSeasonData m_season{&m_reporter, KELVORA_SOURCE_DIR};
  QTemporaryDir m_dir;
};

TEST_F(ChartViewTest, EveryChartTitleOpensAChartWindowOfThatTitle) {
  g_pSeasonData = &m_season;
  CDocTemplate docTemplate(140, CreateChartView);
  for (const ChartTitleEntry& entry : kChartTitles) {
    const QString title = QString::fromUtf8(entry.title.data(), entry.title.size());
    CKelvoraDoc* doc = docTemplate.OpenDocumentFile(title, false);
    ASSERT_NE(doc, nullptr) << entry.title;
    EXPECT_EQ(doc->GetTitle(), title);
    auto* view = qobject_cast<CChartView*>(doc->FirstView());
    ASSERT_NE(view, nullptr) << entry.title;
    EXPECT_EQ(view->Title(), title);
  }
  g_pSeasonData = nullptr;
}

// A chart names the clubs in the tables' font: Ｆ東京's full-width Ｆ as wide as 東.
TEST_F(ChartViewTest, ClubNamesAreDrawnInTheTablesFont) {
  const auto view = Open("2001J11st順位推移");
  const ChartSeries* tokyo = nullptr;
  for (const ChartSeries& series : view->Model().series) {
    if (FromCp932(series.name) == U("Ｆ東京")) tokyo = &series;
  }
  ASSERT_NE(tokyo, nullptr);
  EXPECT_EQ(QFontInfo(ChartFont()).family(), QFontInfo(DisplayFont()).family());
  const QFontMetrics metrics(ChartFont());
  EXPECT_EQ(metrics.horizontalAdvance(U("Ｆ")), metrics.horizontalAdvance(U("東")));
  EXPECT_EQ(metrics.horizontalAdvance(U("Ｆ東京")), 3 * metrics.horizontalAdvance(U("東")));
}

TEST_F(ChartViewTest, HoverShowsThePointsClubRoundPlaceAndResult) {
  const auto view = Open("2001J2順位推移");
  ASSERT_EQ(view->Model().series[1].name.size(), 4u);  // 仙台, second at the end
  QTest::mouseMove(view.get(), PointOf(*view, 1, 44) + QPoint(2, 1));
  const QString hover = view->HoverText();
  EXPECT_TRUE(hover.startsWith(U("仙台\n第44節")));
  EXPECT_TRUE(hover.contains(U("2位  勝点 83"))) << hover.toStdString();
  QTest::mouseMove(view.get(), QPoint(3, 3));
  EXPECT_TRUE(view->HoverText().isEmpty());
}

TEST_F(ChartViewTest, AClickHighlightsTheClubAndASecondClickClears) {
  const auto view = Open("2001J11st勝点推移");
  const LegendItem& entry = view->Geometry().Legend()[3];
  const QPoint legend(qRound(entry.box.left + 5), qRound(entry.box.top + entry.box.height / 2));
  const QImage before = view->grab().toImage();
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, legend);
  EXPECT_EQ(view->Highlighted(), entry.series);
  EXPECT_NE(view->grab().toImage(), before);  // the others are dimmed
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, legend);
  EXPECT_EQ(view->Highlighted(), -1);
  // On a line: the club of that line.
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, PointOf(*view, 0, 15));
  EXPECT_EQ(view->Highlighted(), 0);
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, PointOf(*view, 0, 15));
  EXPECT_EQ(view->Highlighted(), -1);
}

TEST_F(ChartViewTest, AChangedAsOfDateRedrawsTheChartAndKeepsTheHighlight) {
  const auto view = Open("2001J11st順位推移");
  view->SetHighlighted(3);
  const std::string club = view->Model().series[3].name;
  m_season.SetAsOf(MonthDay{4, 30});
  view->Recompute();
  const int latest = m_season.GetAsOfCount(kJ1First).stand.roundNo;
  ASSERT_LT(latest, 15);
  for (const ChartSeries& series : view->Model().series)
    EXPECT_EQ(series.points.size(), std::size_t(latest));
  ASSERT_GE(view->Highlighted(), 0);
  EXPECT_EQ(view->Model().series[view->Highlighted()].name, club);
  EXPECT_EQ(view->Title(), U("2001J11st順位推移"));
}

// A chart drawn piece by piece, as a window covered in a cascade is (the strips down its
// left and along its top that the window above leaves, then more as that window moves
// away, then the rest), is pixel for pixel the chart drawn whole: lines, points, texts
// and boxes cut by an edge included.
TEST_F(ChartViewTest, AChartDrawnInPiecesIsTheChartDrawnWhole) {
  const struct {
    const char* title;
    int highlighted;
  } cases[] = {{"2001J1年間順位推移", -1},
               {"2001J2勝点推移", 3},
               {"2001観客数グラフ", -1},
               {"2001J11st勝点の積み上げ", -1}};
  for (const auto& c : cases) {
    QWidget area;
    area.resize(1000, 700);
    CChartView view(&m_season, nullptr, &area);
    view.setGeometry(area.rect());
    view.ShowChart(U(c.title));
    auto* cover = new QWidget(&area);
    cover->setAutoFillBackground(true);
    cover->setGeometry(26, 23, 974, 677);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    view.SetHighlighted(c.highlighted);
    view.Recompute();
    for (const QRect& covered : {QRect(333, 211, 667, 489), QRect(610, 95, 390, 605), QRect()}) {
      QCoreApplication::processEvents();
      cover->setGeometry(covered);
    }
    QCoreApplication::processEvents();
    const QImage pieces = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage whole(view.size(), QImage::Format_RGB32);
    QPainter painter(&whole);
    view.Render(painter, view.size());
    painter.end();
    EXPECT_EQ(pieces, whole) << c.title;
  }
}

// A line chart keeps its backdrop (ground, axes, bands, markers) once drawn largely
// whole: an as-of change draws the clubs' lines over it again, or the backdrop too where
// it changed (the points axis of a points chart). Either way, pixel for pixel the chart
// drawn whole, on the whole window and on the strips of a covered one.
TEST_F(ChartViewTest, AnAsOfChangeOverTheKeptBackdropIsTheChartDrawnWhole) {
  for (const char* title : {"2001J1年間順位推移", "2001J2勝点推移"}) {
    QWidget area;
    area.resize(1000, 700);
    CChartView view(&m_season, nullptr, &area);
    view.setGeometry(area.rect());
    view.ShowChart(U(title));
    auto* cover = new QWidget(&area);
    cover->setAutoFillBackground(true);
    cover->hide();
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const auto drawnWhole = [&view] {
      QImage whole(view.size(), QImage::Format_RGB32);
      QPainter painter(&whole);
      view.Render(painter, view.size());
      return whole;
    };
    for (const auto& [asOf, covered] :
         {std::pair(std::optional(MonthDay{6, 30}), QRect()),
          std::pair(std::optional<MonthDay>(), QRect()),
          std::pair(std::optional(MonthDay{8, 31}), QRect(26, 23, 974, 677))}) {
      cover->setGeometry(covered);
      cover->setVisible(!covered.isNull());
      QCoreApplication::processEvents();
      m_season.SetAsOf(asOf);
      view.Recompute();
      QCoreApplication::processEvents();
      cover->hide();
      QCoreApplication::processEvents();
      EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_RGB32), drawnWhole())
          << title << " " << (asOf ? asOf->month : 0);
    }
    m_season.SetAsOf(std::nullopt);
  }
}

TEST_F(ChartViewTest, SavesPngAndSvgThatOpen) {
  const auto view = Open("2001J11st順位推移");
  const QString png = m_dir.filePath("chart.png");
  const QString svg = m_dir.filePath("chart.svg");
  m_ui.saveNames = {png, svg};
  AskAndSaveChart(*view, ChartFormat::kPng);
  AskAndSaveChart(*view, ChartFormat::kSvg);
  EXPECT_TRUE(m_ui.messages.isEmpty());
  const QImage image(png);
  EXPECT_EQ(image.size(), view->size());
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), view->size()));
}

// Another viewer draws the saved texts in a face it has, each name as one run.
TEST_F(ChartViewTest, SavedSvgTextsNamePortableFacesAndKeepNamesWhole) {
  const auto view = Open("2001J11st順位推移");
  const QString path = m_dir.filePath("chart.svg");
  ASSERT_TRUE(SaveChart(*view, ChartFormat::kSvg, path, nullptr));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  QStringList texts, families;
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text") {
      EXPECT_EQ(svg.namespaceUri(), u"http://www.w3.org/2000/svg");
      families << svg.attributes().value("font-family").toString();
      texts << svg.readElementText();
    }
  }
  ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  ASSERT_GT(texts.size(), 30);
  const QString expected = SvgFontFamilies(ChartFont());
  EXPECT_EQ(families.count(expected), families.size()) << expected.toStdString();
  EXPECT_TRUE(expected.startsWith(U("'ＭＳ ゴシック', 'MS Gothic', 'IPAGothic'")));
  EXPECT_TRUE(expected.contains("'Noto Sans CJK JP'"));
  EXPECT_TRUE(expected.endsWith(", sans-serif"));
  EXPECT_TRUE(texts.contains(U("2001J11st順位推移")));
  for (const char* club : {"Ｆ東京", "Ｇ大阪", "Ｃ大阪", "横浜FM", "東京Ｖ"}) {
    EXPECT_EQ(texts.filter(U(club)).size(), 1) << club;
  }
  for (const char* part : {"東京", "大阪", "FM", "Ｖ"})
    EXPECT_FALSE(texts.contains(U(part))) << part;
  // The round numbers under the axis stand apart, as drawn.
  for (const char* round : {"1", "2", "15"}) EXPECT_TRUE(texts.contains(round)) << round;
  EXPECT_TRUE(QSvgRenderer(path).isValid());
}

TEST_F(ChartViewTest, AFailedSaveSaysWhyAndKeepsNothingHalfWritten) {
  const auto view = Open("2001J2勝点推移");
  const QString missing = m_dir.filePath("no-such-folder/chart.png");
  m_ui.saveNames = {missing};
  AskAndSaveChart(*view, ChartFormat::kPng);
  ASSERT_EQ(m_ui.messages.size(), 1);
  EXPECT_TRUE(m_ui.messages[0].startsWith(missing)) << m_ui.messages[0].toStdString();
  EXPECT_FALSE(QFile::exists(missing));
  m_ui.saveNames.clear();  // cancelled: nothing happens
  AskAndSaveChart(*view, ChartFormat::kSvg);
  EXPECT_EQ(m_ui.messages.size(), 1);
}

TEST_F(ChartViewTest, PrintsThroughTheProgramsPrinter) {
  const auto view = Open("2001J2順位推移");
  QPrinter& printer = CurrentPrinter();
  const QString pdf = m_dir.filePath("chart.pdf");
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  view->OnFilePrintDirect();
  printer.setOutputFileName(QString());
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
  EXPECT_GT(file.size(), 2000);
  view->OnFilePrintPreview();
  view->OnFilePrint();
  EXPECT_EQ(m_ui.dialogs, QStringList({U("印刷プレビュー"), U("印刷")}));
}

// The commands of グラフ館 in the started program: each opens a further chart
// window whose caption is the item's text, with a prompt and a tooltip.
TEST_F(ShellTest, ChartCommandsOpenChartWindowsTitledAsTheirItems) {
  WriteSettings("[Settings]\nEasyHelpView=0\n");
  ASSERT_TRUE(Start());
  const int commands[] = {
      Cmd::kChartJ1FirstPositions, Cmd::kChartJ1SecondPositions, Cmd::kChartJ1YearPositions,
      Cmd::kChartJ2Positions,      Cmd::kChartJ1FirstPoints,     Cmd::kChartJ1SecondPoints,
      Cmd::kChartJ1YearPoints,     Cmd::kChartJ2Points,          Cmd::kChartAttendance,
      Cmd::kChartJ1FirstStack,     Cmd::kChartJ1SecondStack,     Cmd::kChartJ1YearStack,
      Cmd::kChartJ2Stack};
  static_assert(std::size(commands) == kChartTitles.size());
  for (std::size_t k = 0; k < std::size(commands); ++k) {
    QAction* action = Frame()->Action(commands[k]);
    const QString title = QString::fromUtf8(kChartTitles[k].title.data());
    EXPECT_EQ(action->text(), title);
    EXPECT_TRUE(action->statusTip().endsWith(U("を表示します。"))) << k;
    EXPECT_FALSE(action->toolTip().isEmpty()) << k;
    Trigger(commands[k]);
    CChildFrame* child = Frame()->ActiveChild();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), title);
    EXPECT_NE(qobject_cast<CChartView*>(child->GetView()), nullptr);
  }
  Trigger(Cmd::kChartJ2Positions);  // a further window each time
  EXPECT_EQ(ChildTitles().count(U("2001J2順位推移")), 2);
}

}  // namespace
