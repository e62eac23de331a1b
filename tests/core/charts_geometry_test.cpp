// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and hit tests of the charts, with the widths of the fixed-pitch font (6 px a
// byte, so 12 px a double-byte character) and the shipped season's charts.
#include <gtest/gtest.h>

#include "charts/ChartGeometry.h"
#include "charts/SeasonCharts.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "support/ShippedSeasonTest.h"

namespace {

// Checks the pixel layout of charts and the lookup from a pointer position back to points, series,
// bars and boxes. Text widths come from a fixed measure, so results do not depend on installed
// fonts. The ChartLayout tests compose most models from the season store, while the tests of ties
// and of column boxes build small models by hand. Hit tests place the pointer through the
// geometry's own X and Y, so they hold at whatever scale the layout picks.
struct FixedPitch final : ITextMeasure {
  double Width(const std::string& cp932) const override { return 6.0 * cp932.size(); }
  double LineHeight() const override { return 14; }
};

// The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at 10
// and one starting at 10 pass.
bool Overlap(const ChartRect& a, const ChartRect& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// Touching the border still counts as inside.
bool Inside(const ChartRect& inner, double width, double height) {
  return inner.left >= 0 && inner.top >= 0 && inner.Right() <= width && inner.Bottom() <= height;
}

struct ChartLayout : ShippedSeasonTest {
  FixedPitch measure;

  // The title serves twice: it is resolved to the chart to compose and is also passed on as the
  // chart's title.
  ChartModel Chart(const char* title) {
    return ComposeSeasonChart(store, ResolveChartTitle(title), title);
  }
};

TEST_F(ChartLayout, LegendAndPlotFitWithoutOverlapDownTo800x600) {
  struct Size {
    double width, height;
  };
  const CSeasonData season2015(&reporter, KELVORA_SOURCE_DIR, 2015);  // 22 J2 clubs
  const ChartModel models[] = {
      Chart("2001J11st順位推移"), Chart("2001J2勝点推移"),
      ComposeSeasonChart(season2015, ResolveChartTitle("2015J2順位推移"), "2015J2")};
  // Makes sure the crowded case really has 22 legend entries; with fewer the layout checks below
  // would prove less.
  ASSERT_EQ(models[2].series.size(), 22u);
  for (const ChartModel& model : models) {
    const std::string& title = model.title;
    for (const Size size : {Size{800, 600}, Size{1400, 1000}, Size{500, 300}}) {
      SCOPED_TRACE(testing::Message() << title << " " << size.width << "x" << size.height);
      const ChartGeometry geometry(model, size.width, size.height, measure);
      // Fatal, because the loop below pairs legend items with series of the model.
      ASSERT_EQ(geometry.Legend().size(), model.series.size());
      for (std::size_t k = 0; k < geometry.Legend().size(); ++k) {
        const LegendItem& item = geometry.Legend()[k];
        EXPECT_TRUE(Inside(item.box, size.width, size.height));
        EXPECT_FALSE(Overlap(item.box, geometry.Plot()));
        // The swatch takes part of the box, and the rest must hold the whole legend text.
        const double textRoom = item.box.width - ChartGeometry::kSwatch;
        EXPECT_GE(textRoom, measure.Width(model.series[item.series].legend));
        // Starting at k + 1 compares each pair once and never an item with itself.
        for (std::size_t j = k + 1; j < geometry.Legend().size(); ++j)
          EXPECT_FALSE(Overlap(item.box, geometry.Legend()[j].box));
      }
      EXPECT_TRUE(Inside(geometry.Plot(), size.width, size.height));
      const ChartRect axisTitle = geometry.YAxisTitle();
      // Tick labels are centred on their value, and 7 is half the line height of 14. Both end
      // ticks are checked because either may be the upper one, depending on the axis direction.
      EXPECT_LE(axisTitle.Bottom(), geometry.Y(model.yAxis.ticks.front().value) - 7);
      EXPECT_LE(axisTitle.Bottom(), geometry.Y(model.yAxis.ticks.back().value) - 7);
      EXPECT_GE(axisTitle.top, geometry.Title().Bottom());
      EXPECT_GE(axisTitle.width, measure.Width(model.yAxis.title));
      EXPECT_GT(geometry.Plot().width, 100);
    }
  }
}

TEST_F(ChartLayout, SixteenClubsTakeOneLegendColumnAt800x600) {
  const ChartGeometry geometry(Chart("2001J11st順位推移"), 800, 600, measure);
  // One shared left edge for all the items means that there is a single column.
  for (const LegendItem& item : geometry.Legend())
    EXPECT_EQ(item.box.left, geometry.Legend()[0].box.left);
}

TEST_F(ChartLayout, PlaceOneIsAtTheTopAndRoundLabelsThinOutWhenNarrow) {
  const ChartModel model = Chart("2001J2順位推移");
  const ChartGeometry wide(model, 1400, 1000, measure);
  // Pixel y grows downwards, so a smaller Y is higher on the chart.
  EXPECT_LT(wide.Y(1), wide.Y(12));
  EXPECT_NEAR(wide.X(model.xAxis.min), wide.Plot().left, 1e-9);
  EXPECT_NEAR(wide.X(model.xAxis.max), wide.Plot().Right(), 1e-9);
  const ChartGeometry narrow(model, 500, 400, measure);
  int shown = 0;
  // Far left of the chart, so the first label shown always passes the comparison.
  double lastRight = -1e9;
  for (int k = 0; k < static_cast<int>(model.xAxis.ticks.size()); ++k) {
    if (!narrow.XLabelShown(k)) continue;
    ++shown;
    const double width = measure.Width(model.xAxis.ticks[k].label);
    // Labels are centred on their tick; each must start to the right of where the one shown before
    // it ended.
    const double left = narrow.X(model.xAxis.ticks[k].value) - width / 2;
    EXPECT_GT(left, lastRight) << "label " << k;
    lastRight = left + width;
  }
  EXPECT_GT(shown, 3);
  // Fewer than the 44 rounds, so some labels were dropped, while the check above keeps the axis
  // from going nearly bare.
  EXPECT_LT(shown, 44);
}

TEST_F(ChartLayout, HoverFindsThePointAndClicksFindTheClub) {
  const ChartModel model = Chart("2001J2順位推移");
  const ChartGeometry geometry(model, 1400, 1000, measure);
  const ChartPoint& point = model.series[1].points[43];  // 仙台 after round 44
  // The pointer is 3 px right of and 2 px above the point, about 3.6 px away, and must still find
  // it.
  const auto hits = geometry.PointsAt(geometry.X(point.x) + 3, geometry.Y(point.y) - 2);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], (PointHit{1, 43}));
  // Just inside the lower left corner of the plot, where no point is near enough to be hit.
  EXPECT_TRUE(geometry.PointsAt(geometry.Plot().left + 1, geometry.Plot().Bottom() - 1).empty());
  const LegendItem& entry = geometry.Legend()[5];
  EXPECT_EQ(geometry.SeriesAt(entry.box.left + 2, entry.box.top + 2), entry.series);
  // Half way between rounds 10 and 11 on 仙台's line.
  const ChartPoint& a = model.series[1].points[9];
  const ChartPoint& b = model.series[1].points[10];
  const double x = (geometry.X(a.x) + geometry.X(b.x)) / 2;
  const double y = (geometry.Y(a.y) + geometry.Y(b.y)) / 2;
  // The place is on the line but away from its points, so the segment itself has to be hit.
  const int found = geometry.SeriesAt(x, y);
  ASSERT_GE(found, 0);
  const auto& other = model.series[found].points;
  // Another club with the same places after both rounds draws the same segment, so finding that
  // club is right too.
  EXPECT_TRUE(found == 1 || (other[9].y == a.y && other[10].y == b.y));
  // The corner of the chart belongs to neither a line nor a legend entry, which gives -1.
  EXPECT_EQ(geometry.SeriesAt(1, 1), -1);
}

TEST_F(ChartLayout, CrowdBarsKeepLabelsAndFiguresInsideTheirGroups) {
  const ChartModel model = Chart("2001観客数グラフ");
  for (const double width : {800.0, 1400.0}) {
    const ChartGeometry geometry(model, width, width * 0.7, measure);
    ASSERT_EQ(geometry.Bars().size(), 28u);
    ASSERT_EQ(geometry.GroupTitles().size(), 2u);
    // The two groups stand side by side, and the first title must end before the second starts.
    EXPECT_LE(geometry.GroupTitles()[0].Right(), geometry.GroupTitles()[1].left);
    for (const BarItem& item : geometry.Bars()) {
      const ChartBar& bar = model.groups[item.group].bars[item.bar];
      EXPECT_TRUE(Inside(item.row, width, width * 0.7));
      EXPECT_GE(item.labelRight - item.row.left, measure.Width(bar.label));
      EXPECT_LE(item.labelRight, item.barRect.left);
      // The figure follows the bar after a gap of 4 px and must end within the row; 1e-9 allows
      // for rounding.
      EXPECT_LE(item.barRect.Right() + 4 + measure.Width(bar.valueText), item.row.Right() + 1e-9);
      EXPECT_GE(item.row.height, measure.LineHeight());
    }
    const BarItem& top = geometry.Bars()[0];
    // BarAt returns an index into Bars(), so 0 is the bar taken just above.
    EXPECT_EQ(geometry.BarAt(top.barRect.left + 1, top.barRect.top + 1), 0);
    EXPECT_GT(top.barRect.width, geometry.Bars()[15].barRect.width);
  }
}

TEST_F(ChartLayout, TiedClubsShareOneHover) {
  ChartModel model;
  model.xAxis = {0.5, 2.5, false, {{1, "1"}, {2, "2"}}, ""};
  model.yAxis = {0.5, 2.5, true, {{1, "1"}, {2, "2"}}, ""};
  // The series differ at x = 1 and meet at (2, 1), so the second point of both, index 1, falls on
  // the same pixel.
  model.series = {{"a", "a", {}, {{1, 1}, {2, 1}}, {}}, {"b", "b", {}, {{1, 2}, {2, 1}}, {}}};
  const ChartGeometry geometry(model, 400, 300, measure);
  const auto hits = geometry.PointsAt(geometry.X(2), geometry.Y(1));
  // Both hits are expected, in the order of the series.
  EXPECT_EQ(hits, (std::vector<PointHit>{{0, 1}, {1, 1}}));
}

TEST(ChartGeometry, ColumnBoxesStandOnTheirColumnAndAreFoundUnderThePointer) {
  ChartModel model;
  model.xAxis = {0.5, 2.5, false, {{1, "a"}, {2, "b"}}, "x"};
  model.yAxis = {-2, 10, false, {{0, "0"}, {5, "5"}, {10, "10"}}, "y"};
  // Column "a" has a box from 0 up to 3 and one from -1 to 0; column "b" has a single box from 0
  // to 1.
  model.columns = {
      {"a",
       {{0, 3, {}, BoxPattern::kSolid, "win", 0}, {-1, 0, {}, BoxPattern::kDotted, "loss", 2}}},
      {"b", {{0, 1, {}, BoxPattern::kHatched, "draw", 1}}}};
  model.keys = {{{}, BoxPattern::kSolid, "w"}, {{}, BoxPattern::kOpen, "reach"}};
  const ChartGeometry g(model, 600, 400, FixedPitch());
  const ChartRect win = g.BoxRect(0, 0);
  EXPECT_DOUBLE_EQ(win.Bottom(), g.Y(0));
  // The box spans its two values exactly: its lower edge is at Y(0) and its upper edge at Y(3).
  EXPECT_DOUBLE_EQ(win.top, g.Y(3));
  EXPECT_DOUBLE_EQ(g.BoxRect(0, 1).top, g.Y(0));  // the loss hangs below the axis
  // With the next check this shows the box standing across its column's position rather than
  // beside it.
  EXPECT_LT(win.left, g.X(1));
  EXPECT_GT(win.Right(), g.X(1));
  EXPECT_LT(win.Right(), g.BoxRect(1, 0).left);
  // At column 2 the value 0.5 lies within the box from 0 to 1, the first of the second column.
  EXPECT_EQ(g.BoxAt(g.X(2), g.Y(0.5)), (BoxHit{1, 0}));
  EXPECT_EQ(g.BoxAt(g.X(1), g.Y(-0.5)), (BoxHit{0, 1}));
  // The value 2 is above that box's top of 1, so nothing is hit and a default BoxHit comes back.
  EXPECT_EQ(g.BoxAt(g.X(2), g.Y(2)), BoxHit{});
  // The keys lie right of the plot, apart from each other.
  ASSERT_EQ(g.Keys().size(), 2u);
  EXPECT_GE(g.Keys()[0].left, g.Plot().Right());
  EXPECT_FALSE(Overlap(g.Keys()[0], g.Keys()[1]));
}

}  // namespace
