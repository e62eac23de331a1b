// SPDX-License-Identifier: GPL-3.0-or-later
// The one as-of rule on the shipped seasons: the standings, their title, the charts and
// the match table agree on the round the tables stand after.
#include <gtest/gtest.h>

#include <string>

#include "charts/ChartTitles.h"
#include "charts/SeasonCharts.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "views/SeasonTables.h"

namespace {

using testtext::Sjis;

constexpr const char* kRepo = KELVORA_SOURCE_DIR;

struct AsOfCase {
  int season;
  const char* comp;  // the title part: "J11st", "J12nd", "J2"
  MonthDay date;
  int round;          // the round the tables stand after, of the title and the chart
  const char* title;  // the standings title (UTF-8), empty when nothing counts
  const char* club;   // a club whose points the table and the chart agree on
  int points;
};

const AsOfCase kCases[] = {
    // 名古屋-清水 of round 10 was put off to 11 July: a game in hand, not round 10.
    {2001, "J11st", {6, 30}, 12, "2001J11st順位表 (第12節  6月23日終了時)", "磐田", 31},
    {2016, "J2", {7, 31}, 26, "2016J2順位表 (第26節  7月31日終了時)", "札幌", 56},
    {2001, "J11st", {3, 9}, 0, "", "磐田", 0},  // the day before the first match
    {2016, "J11st", {3, 1}, 1, "2016J11st順位表 (第1節  2月28日終了時)", "甲府", 3},
    {2001, "J2", {11, 24}, 44, "2001J2順位表 (第44節 11月18日終了時)", "京都", 84},  // the last day
};

int CompOf(const std::string& part) { return part == "J11st" ? 0 : part == "J12nd" ? 1 : 2; }

// The chart points of `club`, or nullptr.
const ChartSeries* SeriesOf(const ChartModel& model, const std::string& club) {
  for (const ChartSeries& series : model.series) {
    if (series.name == club) return &series;
  }
  return nullptr;
}

TEST(AsOfRule, TablesTitlesChartsAndMatchesStandAfterTheSameRound) {
  RecordingPlatform platform{{2026, 12, 18}};
  CMessageWnd reporter;
  for (const AsOfCase& c : kCases) {
    SCOPED_TRACE(std::to_string(c.season) + c.comp + " " + std::to_string(c.date.month) + "/" +
                 std::to_string(c.date.day));
    CSeasonData store(&reporter, kRepo, c.season);
    store.SetAsOf(c.date);
    const int comp = CompOf(c.comp);
    const std::string year = std::to_string(c.season);
    const std::string standings = year + c.comp + "順位表";
    EXPECT_EQ(PlayedTitleOf(standings, &store, comp), c.title);

    // The top block is the round's; the blocks of rounds without a counted match are not there.
    const auto table = MakeStandingsTable(&store, comp);
    const int teams = store.GetTeamCount(comp);
    ASSERT_EQ(table->RowCount() % teams, 0);
    EXPECT_EQ(table->RowCount() / teams, c.round);
    if (c.round > 0) {
      EXPECT_EQ(std::stoi(table->Cell(0, 0)), c.round);
    }
    int tablePoints = 0;
    for (int row = 0; row < std::min(table->RowCount(), teams); ++row) {
      if (table->Cell(row, 2) == Sjis(c.club)) tablePoints = std::stoi(table->Cell(row, 7));
    }
    EXPECT_EQ(tablePoints, c.points);

    // The chart draws to the same round; the club's last point is its points in the table.
    const ChartModel chart =
        ComposeSeasonChart(store, ResolveChartTitle(year + c.comp + "勝点推移"), "t");
    const ChartSeries* series = SeriesOf(chart, Sjis(c.club));
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->points.size(), std::size_t(c.round));
    if (c.round > 0) {
      EXPECT_EQ(series->points.back().y, c.points);
    }

    // The match table shows no score of a day after the date.
    const auto matches = MakeMatchTable(&store, comp);
    const CountingDate date = store.GetCountingDate();
    for (int row = 0; row < matches->RowCount(); ++row) {
      const MatchRecord m = store.GetMatchAt(comp, row);
      if (!date.Reached(m.month, m.day)) {
        EXPECT_EQ(matches->Cell(row, 7), " ") << row;
      }
    }
  }
}

TEST(AsOfRule, APutOffMatchShowsAsNotPlayedUntilItsDay) {
  RecordingPlatform platform{{2026, 12, 18}};
  CMessageWnd reporter;
  CSeasonData store(&reporter, kRepo, 2001);
  store.SetAsOf(MonthDay{6, 30});
  // 名古屋-清水 keeps its place in round 10, without a score or places.
  const auto matches = MakeMatchTable(&store, kJ1First);
  int row = 0;
  while (row < matches->RowCount() &&
         !(matches->Cell(row, 1) == " 7" && matches->Cell(row, 2) == "11")) {
    ++row;
  }
  ASSERT_LT(row, 10 * 8);
  EXPECT_GE(row, 9 * 8);
  for (int column : {5, 7, 8, 9, 11}) EXPECT_EQ(matches->Cell(row, column), " ") << column;
  EXPECT_EQ(store.GetMatchAt(kJ1First, row).minutes, 0);
  store.SetAsOf(MonthDay{7, 11});
  EXPECT_NE(store.GetMatchAt(kJ1First, row).minutes, 0);
}

TEST(AsOfRule, AFinishedSeasonShowsEveryRoundItsFileMarksFinished) {
  // The file's own round marks and the counted rounds agree on every shipped season.
  RecordingPlatform platform{{2026, 12, 18}};
  CMessageWnd reporter;
  for (const SeasonShape& shape : KnownSeasons()) {
    CSeasonData store(&reporter, kRepo, shape.year);
    for (int comp = 0; comp < kCompetitionCount; ++comp) {
      const AsOfCount& count = store.GetAsOfCount(comp);
      EXPECT_EQ(count.stand.roundNo, store.GetRoundCount(comp)) << shape.year << " " << comp;
      for (int slot = 0; slot < store.GetMatchSlotCount(comp); ++slot) {
        const MatchRecord m = store.GetMatchAt(comp, slot);
        if (m.roundNo == 0) continue;
        EXPECT_EQ(count.RoundCounts(m.roundNo), m.roundDone != 0) << shape.year << " " << slot;
      }
    }
  }
}

TEST(AsOfRule, EveryComputationReadsTodayOnce) {
  RecordingPlatform platform{{2026, 12, 18}};
  CMessageWnd reporter;
  const CSeasonData store(&reporter, kRepo, 2001);
  for (const char* title : {"2001J11st対戦表", "2001J2順位表", "2001J1年間順位表", "2001J2星取表",
                            "2001クラブ別成績", "2001カップ戦・チャンピオンシップ", "2001観客動員",
                            "2001J2ホーム成績", "2001J1年間アウェイ成績", "2001J2直近成績",
                            "2001J1年間優勝・降格の行方", "2001シーズンの記録"}) {
    platform.todayCalls = 0;
    MakeTableForTitle(title, &store);
    EXPECT_EQ(platform.todayCalls, 1) << title;
  }
  for (const ChartTitleEntry& entry : kChartTitles) {
    platform.todayCalls = 0;
    ComposeSeasonChart(store, entry.request, "t");
    EXPECT_EQ(platform.todayCalls, 1) << entry.title;
  }
}

}  // namespace
