// SPDX-License-Identifier: GPL-3.0-or-later
// The chart series of the shipped season: places and points after each round, the
// legend in final order, the hover texts, and the rounds the counting date leaves out.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <tuple>

#include "charts/ChartTitles.h"
#include "charts/LineCharts.h"
#include "charts/SeasonCharts.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonStoreTest.h"
#include "support/ShippedSeasonTest.h"

namespace {

using testtext::Sjis;

const std::string kRepo = KELVORA_SOURCE_DIR;

// Each test gets the whole 2001 season in the inherited store. Tests that need another year,
// another today or a store at a known address build their own from kRepo instead.
struct ShippedCharts : ShippedSeasonTest {
  // Takes the path from title to request to model, so a mistyped title is not a compile error: it
  // resolves to ChartMetric::kNone and shows up only as failed expectations.
  ChartModel Chart(const char* title) {
    return ComposeSeasonChart(store, ResolveChartTitle(title), title);
  }
};

// Returns a pointer into model.series, so the model must be a named local that outlives the
// pointer; a temporary Chart(...) passed here would leave it dangling. The club is given in UTF-8
// and compared in the Shift-JIS form that the series hold. An unknown club gives nullptr, which
// callers must check.
const ChartSeries* SeriesOf(const ChartModel& model, const char* club) {
  for (const ChartSeries& series : model.series)
    if (series.name == Sjis(club)) return &series;
  return nullptr;
}

// A series has one point per round, with x the round number from 1 and y the place after it. The
// J1 stages have 15 rounds and J2 has 44, so 仙台 must end at the point (44, 2).
TEST_F(ShippedCharts, PlacesAfterTheLastRoundAreThoseOfTheTables) {
  struct Case {
    const char* title;
    const char* club;
    int round, place;
  };
  for (const Case& c :
       {Case{"2001J11st順位推移", "磐田", 15, 1}, Case{"2001J11st順位推移", "東京Ｖ", 15, 16},
        Case{"2001J12nd順位推移", "鹿島", 15, 1}, Case{"2001J2順位推移", "仙台", 44, 2},
        Case{"2001J2順位推移", "京都", 44, 1}}) {
    SCOPED_TRACE(c.club);
    const ChartModel model = Chart(c.title);
    const ChartSeries* series = SeriesOf(model, c.club);
    ASSERT_NE(series, nullptr);
    // Must stop the test on failure, because back() on an empty vector is undefined.
    ASSERT_EQ(series->points.size(), std::size_t(c.round));
    EXPECT_EQ(series->points.back().x, c.round);
    EXPECT_EQ(series->points.back().y, c.place);
  }
}

TEST_F(ShippedCharts, PointsPileUpFromZeroInEachStage) {
  const ChartModel first = Chart("2001J11st勝点推移");
  // The 2nd stage counts from zero again: 鹿島 ends it on 36, while its total over the year is 54.
  // Points carried over from the 1st stage would break both this figure and the limit of 3 after
  // one round.
  const ChartModel second = Chart("2001J12nd勝点推移");
  const ChartSeries* iwata = SeriesOf(first, "磐田");
  const ChartSeries* kashima = SeriesOf(second, "鹿島");
  ASSERT_TRUE(iwata && kashima);
  EXPECT_EQ(iwata->points.back().y, 36);
  EXPECT_EQ(kashima->points.back().y, 36);
  for (const ChartSeries* series : {iwata, kashima}) {
    EXPECT_LE(series->points.front().y, 3);  // one match played
    // Starts at 1 because each point is compared with the one before. Equal neighbours are
    // allowed, since a defeat adds nothing.
    for (std::size_t c = 1; c < series->points.size(); ++c)
      EXPECT_GE(series->points[c].y, series->points[c - 1].y);
  }
  EXPECT_EQ(first.yAxis.min, 0);
  EXPECT_GE(first.yAxis.max, 36);
  EXPECT_FALSE(first.yAxis.downward);
}

// Series are sorted by final place, so series[k] carries the legend number k + 1.
TEST_F(ShippedCharts, LegendRunsInFinalOrderAndEveryClubLooksDifferent) {
  const ChartModel model = Chart("2001J11st順位推移");
  ASSERT_EQ(model.series.size(), 16u);
  EXPECT_EQ(model.series[0].legend, "1 " + Sjis("磐田"));
  EXPECT_EQ(model.series[1].legend, "2 " + Sjis("市原"));
  EXPECT_EQ(model.series[15].legend, "16 " + Sjis("東京Ｖ"));
  // Equal styles collapse in the set, so 16 entries mean 16 different looks. The marker shape is
  // left out on purpose of the tuple: within this league, colour and dash alone must tell the
  // clubs apart.
  std::set<std::tuple<int, int, int, int>> styles;
  for (const ChartSeries& s : model.series)
    styles.insert({s.style.colour.red, s.style.colour.green, s.style.colour.blue,
                   static_cast<int>(s.style.dash)});
  EXPECT_EQ(styles.size(), 16u);
  EXPECT_TRUE(model.yAxis.downward);  // place 1 at the top
  EXPECT_EQ(model.xAxis.ticks.size(), 15u);
}

// Here the shape counts too, since the full range of styles is only required to differ in colour,
// dash and shape taken together.
TEST(ChartPalette, StylesStayApartForTheLargestLeagues) {
  std::set<std::tuple<int, int, int, int, int>> styles;
  for (int k = 0; k < kDistinctStyles; ++k) {
    const SeriesStyle s = StyleOf(k);
    styles.insert({s.colour.red, s.colour.green, s.colour.blue, static_cast<int>(s.dash),
                   static_cast<int>(s.shape)});
  }
  EXPECT_EQ(styles.size(), std::size_t(kDistinctStyles));
  // Leagues reach 22 clubs: the 2012 relegation band tested below starts at 21.5, which is place
  // 22.
  EXPECT_GE(kDistinctStyles, 22);
  // A negative index falls back to the first style.
  EXPECT_EQ(StyleOf(-5), StyleOf(0));
  EXPECT_EQ(StyleOf(0).dash, LineDash::kSolid);
  EXPECT_EQ(StyleOf(kPaletteColours).dash, LineDash::kDash);
}

// The two stages end in different orders, 磐田 first in one and 鹿島 first in the other, so a style
// handed out by final place would fail here.
TEST_F(ShippedCharts, AClubKeepsItsStyleInEveryChart) {
  const ChartModel first = Chart("2001J11st順位推移");
  const ChartModel points = Chart("2001J12nd勝点推移");
  for (const ChartSeries& s : first.series) {
    // SeriesOf expects UTF-8 and converts it back, hence the round trip of the stored name.
    const ChartSeries* other = SeriesOf(points, testtext::Utf8(s.name).c_str());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->style, s.style);
  }
}

TEST_F(ShippedCharts, HoverNamesClubRoundDatePlacePointsAndResult) {
  const ChartModel model = Chart("2001J11st順位推移");
  const ChartSeries* tokyo = SeriesOf(model, "Ｆ東京");
  ASSERT_NE(tokyo, nullptr);
  // The opening match: Ｆ東京 beat 東京Ｖ at home by a V-goal on 10 March.
  const std::string hover = tokyo->HoverAt(0);
  // The first line must be the club's name and nothing else.
  EXPECT_EQ(hover.substr(0, hover.find('\n')), Sjis("Ｆ東京"));
  EXPECT_NE(hover.find(Sjis("第1節  3月10日(土)")), std::string::npos) << testtext::Utf8(hover);
  // A win by V-goal earns 2 points instead of 3, so the total after round 1 is 2.
  EXPECT_NE(hover.find(Sjis("勝点 2")), std::string::npos);
  EXPECT_NE(hover.find(Sjis("位")), std::string::npos);
  EXPECT_NE(hover.find(Sjis("東京Ｖ (H)")), std::string::npos);
  EXPECT_NE(hover.find(Sjis("○")), std::string::npos);
  // The V follows the winner's goals, and the club's own goals come first, so a V before the
  // hyphen means that this club won by V-goal.
  EXPECT_NE(hover.find("V-"), std::string::npos);
}

TEST_F(ShippedCharts, J2ShadesThePromotionPlacesAndTheStagesShadeNothing) {
  const ChartModel j2 = Chart("2001J2順位推移");
  ASSERT_EQ(j2.bands.size(), 1u);
  // Places sit on whole numbers and band edges halfway between them, so 0.5 to 2.5 covers exactly
  // places 1 and 2.
  EXPECT_EQ(j2.bands[0].from, 0.5);
  EXPECT_EQ(j2.bands[0].to, 2.5);
  EXPECT_EQ(j2.bands[0].label, Sjis("J1昇格"));
  // A band is a range of places and would mean nothing on an axis of points.
  EXPECT_TRUE(Chart("2001J2勝点推移").bands.empty());
  EXPECT_TRUE(Chart("2001J11st順位推移").bands.empty());
  EXPECT_EQ(j2.series.size(), 12u);
  EXPECT_EQ(j2.xAxis.ticks.size(), 44u);
}

// Every season shades the zones its file states, play-off and replacement places too.
TEST_F(ShippedCharts, EverySeasonShadesItsZones) {
  // The scope is either a competition's index within that year or kScopeJ1Year for the table over
  // the whole year. Only the upper edge and the label of a band are compared, in order; 2.5, for
  // example, starts a zone at place 3.
  struct Case {
    int year;
    int scope;
    std::vector<std::pair<double, const char*>> bands;  // from, label
  };
  const Case cases[] = {
      {1999, kJ2, {{0.5, "J1昇格"}}},
      {2004, kScopeJ1Year, {{15.5, "入替戦"}}},
      {2012, 1, {{0.5, "J1昇格"}, {2.5, "昇格PO"}, {21.5, "降格"}}},
      {2014, 2, {{0.5, "J2昇格"}, {1.5, "入替戦"}}},
      {2016, kScopeJ1Year, {{15.5, "J2降格"}}},
      {2021, 1, {{0.5, "J1昇格"}, {18.5, "降格"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    // Hides the fixture's store, which holds 2001, for the rest of the loop body.
    const CSeasonData store(&reporter, kRepo, c.year);
    const ChartModel model =
        ComposeSeasonChart(store, {ChartMetric::kPositions, c.scope, c.year}, "t");
    std::vector<std::pair<double, std::string>> bands;
    for (const ChartBand& band : model.bands)
      bands.emplace_back(band.from, testtext::Utf8(band.label));
    // The labels are copied into std::string so that the comparison is by text; pairs of const
    // char* would compare addresses.
    std::vector<std::pair<double, std::string>> expected;
    for (const auto& [from, label] : c.bands) expected.emplace_back(from, label);
    EXPECT_EQ(bands, expected);
  }
}

TEST_F(ShippedCharts, RoundsAfterTheCountingDateAreNotDrawn) {
  // The day is set before the new store is built, and the charts below use that store, not the
  // fixture's.
  platform.SetToday({2001, 4, 15});
  const CSeasonData early(&reporter, kRepo);
  const ChartModel model = ComposeSeasonChart(early, ResolveChartTitle("2001J11st順位推移"), "t");
  const int latest = early.GetAsOfCount(kJ1First).stand.roundNo;
  // With these two limits the stage is partly played, so the loop below can't pass on an empty or
  // a complete chart.
  ASSERT_GT(latest, 0);
  ASSERT_LT(latest, 15);
  for (const ChartSeries& s : model.series) EXPECT_EQ(s.points.size(), std::size_t(latest));
  EXPECT_EQ(model.xAxis.ticks.size(), 15u);  // the axis keeps the whole stage
  const ChartModel second = ComposeSeasonChart(early, ResolveChartTitle("2001J12nd勝点推移"), "t");
  EXPECT_FALSE(second.emptyText.empty());
  for (const ChartSeries& s : second.series) EXPECT_TRUE(s.points.empty());
}

TEST_F(ShippedCharts, TheYearRunsOverBothStagesWithTheBoundaryAndTheDropZone) {
  const ChartModel places = Chart("2001J1年間順位推移");
  const ChartModel points = Chart("2001J1年間勝点推移");
  EXPECT_EQ(places.xAxis.ticks.size(), 30u);
  ASSERT_EQ(places.markers.size(), 1u);
  // Rounds are numbered through the year, 1 to 30, so the boundary lies between round 15, the last
  // of the 1st stage, and round 16.
  EXPECT_EQ(places.markers[0].x, 15.5);
  EXPECT_EQ(points.markers.size(), 1u);
  ASSERT_EQ(places.bands.size(), 1u);
  EXPECT_EQ(places.bands[0].from, 14.5);
  EXPECT_EQ(places.bands[0].to, 16.5);
  EXPECT_EQ(places.bands[0].label, Sjis("J2降格"));
  EXPECT_TRUE(points.bands.empty());
  EXPECT_EQ(places.series[0].legend, "1 " + Sjis("磐田"));
  // A set, so the test doesn't depend on which of the two clubs came 15th and which 16th.
  std::set<std::string> relegated = {places.series[14].name, places.series[15].name};
  EXPECT_EQ(relegated, (std::set<std::string>{Sjis("福岡"), Sjis("Ｃ大阪")}));
  const ChartSeries* iwata = SeriesOf(points, "磐田");
  const ChartSeries* kashima = SeriesOf(points, "鹿島");
  ASSERT_TRUE(iwata && kashima);
  ASSERT_EQ(iwata->points.size(), 30u);
  EXPECT_EQ(iwata->points[14].y, 36);  // the 1st stage's points run on
  // Index 14 is round 15. From 36 there, the 2nd stage adds 35 to reach 71 at index 29.
  EXPECT_EQ(iwata->points[29].y, 71);
  EXPECT_EQ(kashima->points[29].y, 54);
  // HoverAt counts from 0: index 15 is the year's round 16, named as round 1 of the 2nd stage.
  EXPECT_NE(iwata->HoverAt(15).find(Sjis("2nd 第1節")), std::string::npos);
  EXPECT_NE(iwata->HoverAt(14).find(Sjis("1st 第15節")), std::string::npos);
}

TEST_F(ShippedCharts, TheAsOfDateCutsEveryChart) {
  store.SetAsOf(MonthDay{6, 30});
  const int latest = store.GetAsOfCount(kJ1First).stand.roundNo;
  ASSERT_GT(latest, 5);
  ASSERT_LT(latest, 15);
  // On 30 June the 2nd stage has not begun, so the year's chart stops at the same round as the 1st
  // stage's.
  for (const char* title : {"2001J11st順位推移", "2001J1年間勝点推移"}) {
    // The loop binds to a member of the temporary model, which keeps the whole model alive until
    // the loop ends.
    for (const ChartSeries& s : Chart(title).series)
      EXPECT_EQ(s.points.size(), std::size_t(latest)) << title;
  }
  EXPECT_TRUE(Chart("2001J12nd順位推移").series.front().points.empty());
}

// The position and points charts of a competition share its rounds until the tables
// move to another day; a store made where another was gets rounds of its own.
TEST_F(ShippedCharts, ACompetitionsRoundsAreMadeOnceUntilTheDayMoves) {
  const SharedRounds whole = StageRounds(store, kJ1First);
  EXPECT_EQ(StageRounds(store, kJ1First), whole);
  EXPECT_NE(StageRounds(store, kJ2), whole);
  store.SetAsOf(MonthDay{6, 30});
  const SharedRounds june = StageRounds(store, kJ1First);
  // The earlier result is read again after the day has moved, so rounds already handed out must
  // stay as they were.
  EXPECT_LT(june->drawnRounds, whole->drawnRounds);
  store.SetAsOf(std::nullopt);
  // Compares the number of rounds and not the handle, so going back to the full season may make
  // the rounds anew.
  EXPECT_EQ(StageRounds(store, kJ1First)->drawnRounds, whole->drawnRounds);

  // The optional makes two stores in turn at one address. Rounds remembered by address alone would
  // then give the second store those of 30 June.
  std::optional<CSeasonData> other;
  other.emplace(&reporter, kRepo, 2001, DataFiles(), MonthDay{6, 30});
  const CSeasonData* where = &*other;
  EXPECT_EQ(StageRounds(*other, kJ1First)->drawnRounds, june->drawnRounds);
  other.reset();
  other.emplace(&reporter, kRepo);
  // Without the same address, the check below would prove nothing about reuse.
  ASSERT_EQ(&*other, where);
  EXPECT_EQ(StageRounds(*other, kJ1First)->drawnRounds, whole->drawnRounds);
}

TEST_F(ShippedCharts, CrowdBarsRunHighToLowInEachLeague) {
  const ChartModel model = Chart("2001観客数グラフ");
  ASSERT_EQ(model.groups.size(), 2u);
  ASSERT_EQ(model.groups[0].bars.size(), 16u);
  ASSERT_EQ(model.groups[1].bars.size(), 12u);
  for (const ChartBarGroup& group : model.groups) {
    for (std::size_t k = 1; k < group.bars.size(); ++k)
      EXPECT_GE(group.bars[k - 1].value, group.bars[k].value);
  }
  const ChartBar& top = model.groups[0].bars[0];
  EXPECT_EQ(top.label, Sjis("浦和"));
  // The average is rounded to the nearest whole: 400,799 / 15 is 26,719.93, shown as 26,720, where
  // cutting off would give 26,719.
  EXPECT_EQ(top.valueText, Sjis("26,720人"));
  EXPECT_TRUE(top.hover.starts_with(Sjis("浦和\n総数 400,799人 (15試合)\n最多 60,553人  ")))
      << testtext::Utf8(top.hover);
  EXPECT_NE(top.hover.find(Sjis("最少 16,808人")), std::string::npos);
  EXPECT_NE(top.hover.find(Sjis("月")), std::string::npos);
  EXPECT_EQ(model.groups[1].bars[0].label, Sjis("新潟"));
  EXPECT_TRUE(model.emptyText.empty());
}

TEST(ChartTitles, EveryTitleResolvesAndOthersDoNot) {
  std::set<std::string_view> titles;
  for (const ChartTitleEntry& entry : kChartTitles) {
    EXPECT_EQ(ResolveChartTitle(entry.title), entry.request);
    EXPECT_TRUE(entry.title.starts_with("2001"));
    titles.insert(entry.title);
  }
  EXPECT_EQ(titles.size(), 13u);
  // The table holds only 2001 titles, yet titles of other seasons resolve as well, with the year
  // taken into the request.
  EXPECT_EQ(ResolveChartTitle("2016J2勝点の積み上げ"),
            (ChartRequest{ChartMetric::kStack, kScopeJ2, 2016}));
  EXPECT_EQ(ResolveChartTitle("1999J2順位推移"),
            (ChartRequest{ChartMetric::kPositions, kScopeJ2, 1999}));
  EXPECT_EQ(ResolveChartTitle("1998J2順位推移").metric, ChartMetric::kNone);  // no such season
  EXPECT_EQ(ResolveChartTitle("2001J2順位表").metric, ChartMetric::kNone);
  // Titles must match exactly; one trailing space is enough to be refused.
  EXPECT_EQ(ResolveChartTitle("2001J2順位推移 ").metric, ChartMetric::kNone);
}

// One round is changed step by step, so each expectation depends on the fields set above it.
TEST(RoundResultText, FromTheClubsSide) {
  ClubRound round;
  EXPECT_EQ(RoundResultText(round), Sjis("試合なし"));
  round.hasMatch = true;
  round.match.homeTeam = "A";
  round.match.awayTeam = "B";
  round.match.homeGoals = 1;
  round.match.awayGoals = 2;
  round.match.minutes = 105;
  // With home still false the club is B, and the text names its opponent: the first A is the team,
  // the (A) means away. The goals stay hidden until played is set.
  EXPECT_EQ(RoundResultText(round), Sjis("未消化 A (A)"));
  round.played = true;
  // The club's goals come first, so the 1-2 match reads 2-1 from B's side. At 105 minutes the
  // winning score gets the V.
  EXPECT_EQ(RoundResultText(round), Sjis("○2V-1 A (A)"));
  round.home = true;
  // The same match from A's side, now a defeat with the V on the opponent's goals.
  EXPECT_EQ(RoundResultText(round), Sjis("●1-2V B (H)"));
  round.match.awayGoals = 1;
  round.match.minutes = 120;
  // A level score gets no V, even after 120 minutes.
  EXPECT_EQ(RoundResultText(round), Sjis("△1-1 B (H)"));
}

// A store without files: no clubs, an empty chart with its note, no crash.
TEST_F(SeasonStoreTest, ChartsOfAnEmptyStoreAreEmpty) {
  const CSeasonData store = Load();
  for (const ChartTitleEntry& entry : kChartTitles) {
    const ChartModel model = ComposeSeasonChart(store, entry.request, "t");
    EXPECT_TRUE(model.series.empty());
    EXPECT_FALSE(model.emptyText.empty());
  }
}

}  // namespace
