// SPDX-License-Identifier: GPL-3.0-or-later
// The fans' records: home and away tables, form, the points race and the stack chart,
// on the hand-worked two-stage fixture and on shipped seasons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "charts/StackChart.h"
#include "season/AnnualTable.h"
#include "season/ClubResult.h"
#include "season/FormTable.h"
#include "season/HomeAwayTables.h"
#include "season/PlaceCertainty.h"
#include "season/PointsRace.h"
#include "support/Cp932Text.h"
#include "support/TwoStageFixture.h"

namespace {

using namespace fixture;
using testtext::Utf8;

using Counts = std::vector<int>;

// played, wins, draws, losses, points, goals for, goals against.
Counts CountsOf(const StandingRow& r) {
  return {r.played,
          r.homeWins + r.awayWins,
          r.homeDraws + r.awayDraws,
          r.homeLosses + r.awayLosses,
          r.points,
          r.goalsFor,
          r.goalsAgainst};
}

const StandingRow* Named(const std::vector<StandingRow>& rows, const std::string& name) {
  const auto it =
      std::find_if(rows.begin(), rows.end(), [&](const StandingRow& r) { return r.name == name; });
  return it == rows.end() ? nullptr : &*it;
}

using FansTest = TwoStageSeasonTest;

TEST_F(FansTest, HomeAndAwayTablesCountOneSideAndRankByTheLeaguesRules) {
  const CSeasonData store = Load();
  const auto home = SideStandings(store, kScopeYear, TableSide::kHome);
  const auto away = SideStandings(store, kScopeYear, TableSide::kAway);
  ASSERT_EQ(home.size(), 4u);
  // 鹿島 at home: 2-1, 3-0, 1-1, 2-0; away: 1-1, 0-3.
  EXPECT_EQ(home[0].name, kKashima);
  EXPECT_EQ(CountsOf(home[0]), (Counts{4, 3, 1, 0, 10, 8, 2}));
  EXPECT_EQ(home[0].homeWins, 3);
  EXPECT_EQ(home[0].awayWins, 0);
  EXPECT_EQ(CountsOf(*Named(away, kKashima)), (Counts{2, 0, 1, 1, 1, 1, 4}));
  // Away, 磐田 (1-0 in extra time, 2-0, 1-1 in 120 minutes... ) lead; every away row
  // counts only away wins, draws and losses.
  for (const StandingRow& row : away) {
    EXPECT_EQ(row.homeWins + row.homeDraws + row.homeLosses, 0) << Utf8(row.name);
  }
  EXPECT_TRUE(SideStandings(store, 7, TableSide::kHome).empty());
}

TEST_F(FansTest, FormTakesEachClubsLastMatchesByDateOldestFirst) {
  const CSeasonData store = Load();
  const auto year = FormTable(store, kScopeYear, 5);
  const auto kashima = std::find_if(year.begin(), year.end(),
                                    [](const FormRow& r) { return r.table.name == kKashima; });
  ASSERT_NE(kashima, year.end());
  // The year: ○ ○ △ ● △ ○; the last five from 3月17日 on.
  EXPECT_EQ(Utf8(FormMarks(*kashima)), "○△●△○");
  EXPECT_EQ(CountsOf(kashima->table), (Counts{5, 2, 2, 1, 8, 7, 5}));
  EXPECT_EQ(kashima->matches.front().day, 17);
  // The 2nd stage has three matches a club: all of them, and the table ranked on them.
  const auto second = FormTable(store, kJ1Second, 3);
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(second[0].table.name, kUrawa);
  EXPECT_EQ(Utf8(FormMarks(second[0])), "○●○");
  // Lengths outside 3 .. 10 give no table.
  for (int length : {2, 11, 0, -5}) EXPECT_TRUE(FormTable(store, kJ1First, length).empty());
}

TEST_F(FansTest, RaceNamesTheRoundAfterWhichAPlaceWasCertain) {
  const CSeasonData store = Load();
  const auto race = PointsRace(store, kJ1First);
  ASSERT_EQ(race.size(), 4u);
  // After round 2 鹿島 had 6 points, 磐田 at most 2 + 3.
  EXPECT_EQ(race[0].table.name, kKashima);
  ASSERT_TRUE(race[0].clinched);
  EXPECT_EQ(race[0].clinched->zone, (PlaceZone{ZoneKind::kChampion, 1, 1}));
  EXPECT_EQ(race[0].clinched->round, 2);
  EXPECT_EQ(race[1].table.name, kIwata);
  EXPECT_FALSE(race[1].clinched);
  ASSERT_EQ(race[1].outOfReach.size(), 1u);
  EXPECT_EQ(race[1].outOfReach[0].round, 2);
  for (const RaceRow& row : race) EXPECT_EQ(row.maxPoints, row.table.points);

  // As of 3月17日: one round left, 3 more points within reach of each club.
  platform.SetToday({2001, 3, 17});
  const auto early = PointsRace(Load(), kJ1First);
  ASSERT_EQ(early.size(), 4u);
  for (const RaceRow& row : early) {
    EXPECT_EQ(row.remaining, 1) << Utf8(row.table.name);
    EXPECT_EQ(row.maxPoints, row.table.points + 3);
  }
  ASSERT_TRUE(early[0].clinched);
  EXPECT_EQ(early[0].clinched->round, 2);
}

TEST_F(FansTest, TheYearsRaceAgreesWithTheYearTablesRelegationMarks) {
  const CSeasonData store = Load();
  const auto race = PointsRace(store, kScopeYear);
  const auto table = AnnualStandings(store);
  ASSERT_EQ(race.size(), table.size());
  for (std::size_t j = 0; j < race.size(); ++j) {
    SCOPED_TRACE(Utf8(race[j].table.name));
    EXPECT_EQ(race[j].table.name, table[j].total.name);
    const bool relegated = race[j].clinched && race[j].clinched->zone.kind == ZoneKind::kRelegated;
    EXPECT_EQ(relegated, (table[j].marks & kRelegated) != 0);
  }
}

TEST(PlaceRace, TiesAndReachDecideCertainty) {
  struct Case {
    std::vector<std::pair<int, int>> pointsAndLeft;  // best-first
    int from, to;
    std::vector<bool> within, outside;
  };
  const Case cases[] = {
      // A lead of 4 with one match left is safe; a lead of 3 is not (a tie may pass).
      {{{10, 1}, {6, 1}, {3, 1}}, 1, 1, {true, false, false}, {false, true, true}},
      {{{9, 1}, {6, 1}, {3, 1}}, 1, 1, {false, false, false}, {false, false, true}},
      // The foot two of four: 1 and 0 points with nothing left below 5, 5 with one left.
      {{{8, 1}, {5, 1}, {1, 0}, {0, 0}},
       3,
       4,
       {false, false, true, true},
       {true, true, false, false}},
      // Season over: places decide, and a tie across the zone's edge decides nothing.
      {{{6, 0}, {6, 0}, {3, 0}}, 1, 1, {false, false, false}, {false, false, true}},
  };
  for (const Case& c : cases) {
    std::vector<StandingRow> rows;
    std::vector<int> left;
    for (auto [points, remaining] : c.pointsAndLeft) {
      StandingRow row;
      row.points = points;
      rows.push_back(row);
      left.push_back(remaining);
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
      int rank = 1;
      for (const StandingRow& other : rows) rank += other.points > rows[k].points;
      rows[k].rank = rank;
    }
    const PlaceRace race{rows, left};
    for (std::size_t k = 0; k < rows.size(); ++k) {
      SCOPED_TRACE("club " + std::to_string(k) + " of case " + std::to_string(&c - cases));
      EXPECT_EQ(race.CertainWithin(k, c.from, c.to), c.within[k]);
      EXPECT_EQ(race.CertainOutside(k, c.from, c.to), c.outside[k]);
    }
  }
}

TEST_F(FansTest, StackPilesWinsAndDrawsToThePointsAndHangsLossesBelow) {
  const ChartModel chart = ComposeStackChart(Load(), kJ1First, "t");
  ASSERT_EQ(chart.columns.size(), 4u);
  const ChartColumn& iwata = chart.columns[1];
  EXPECT_EQ(iwata.label, kIwata);
  // 3月10日 lost 1-2, 3月17日 won in extra time (2), 3月24日 won in 90 minutes (3).
  ASSERT_EQ(iwata.boxes.size(), 3u);
  EXPECT_EQ(iwata.boxes[0].key, kStackLoss);
  EXPECT_EQ(std::pair(iwata.boxes[0].from, iwata.boxes[0].to), std::pair(-1.0, 0.0));
  EXPECT_EQ(std::pair(iwata.boxes[1].from, iwata.boxes[1].to), std::pair(0.0, 2.0));
  EXPECT_EQ(std::pair(iwata.boxes[2].from, iwata.boxes[2].to), std::pair(2.0, 5.0));
  EXPECT_NE(Utf8(iwata.boxes[1].hover).find("○1V-0"), std::string::npos)
      << Utf8(iwata.boxes[1].hover);
  EXPECT_EQ(chart.columnBands.size(), 1u);
  EXPECT_EQ(chart.keys.size(), 4u);
}

// 2001 as it was decided: 京都 went up a round before the end and 仙台 on the last day;
// Ｃ大阪 went down three rounds before the end, 福岡 on the last day, when 東京Ｖ stayed up.
TEST(ShippedRace, TheRoundsAfterWhich2001WasDecided) {
  RecordingPlatform platform{{2026, 12, 18}};
  CMessageWnd reporter;
  const CSeasonData store(&reporter, KELVORA_SOURCE_DIR, 2001);
  const auto decided = [&](int scope) {
    std::map<std::string, std::pair<std::string, int>> rounds;
    for (const RaceRow& row : PointsRace(store, scope)) {
      if (row.clinched) {
        rounds[Utf8(row.table.name)] = {ZoneKindName(row.clinched->zone.kind), row.clinched->round};
      }
      for (const DecidedZone& out : row.outOfReach) {
        rounds[Utf8(row.table.name) + " out"] = {ZoneKindName(out.zone.kind), out.round};
      }
    }
    return rounds;
  };
  const auto j2 = decided(kJ2);
  // 京都 was sure of the title, and so of going up, after round 43.
  EXPECT_EQ(j2.at("京都"), std::pair(std::string("champion"), 43));
  EXPECT_EQ(j2.at("仙台"), std::pair(std::string("promoted"), 44));
  EXPECT_EQ(j2.at("山形 out"), std::pair(std::string("promoted"), 44));
  const auto year = decided(kScopeYear);
  EXPECT_EQ(year.at("Ｃ大阪"), std::pair(std::string("relegated"), 27));
  EXPECT_EQ(year.at("福岡"), std::pair(std::string("relegated"), 30));
  EXPECT_EQ(year.at("東京Ｖ out"), std::pair(std::string("relegated"), 30));
}

// On shipped seasons: home plus away is the table, the form's results are those of
// the match file, the stack's heights are the points.
struct ShippedFans : ::testing::TestWithParam<std::pair<int, int>> {
  RecordingPlatform platform{{2026, 12, 18}};
  CMessageWnd reporter;
};

TEST_P(ShippedFans, RecordsAgreeWithTheTableAndTheMatchFile) {
  const auto [year, comp] = GetParam();
  const CSeasonData store(&reporter, KELVORA_SOURCE_DIR, year);
  const int n = store.GetTeamCount(comp);
  const int rounds = store.GetRoundCount(comp);
  ASSERT_GT(n, 0);
  std::vector<StandingRow> table;
  for (int j = 0; j < n; ++j) table.push_back(store.GetStandingRow(comp, (rounds - 1) * n + j));

  const auto home = SideStandings(store, comp, TableSide::kHome);
  const auto away = SideStandings(store, comp, TableSide::kAway);
  const auto race = PointsRace(store, comp);
  const ChartModel stack = ComposeStackChart(store, comp, "t");
  ASSERT_EQ(stack.columns.size(), table.size());
  for (std::size_t j = 0; j < table.size(); ++j) {
    const StandingRow& t = table[j];
    SCOPED_TRACE(Utf8(t.name));
    Counts sum = CountsOf(*Named(home, t.name));
    const Counts awayCounts = CountsOf(*Named(away, t.name));
    for (std::size_t f = 0; f < sum.size(); ++f) sum[f] += awayCounts[f];
    EXPECT_EQ(sum, CountsOf(t));
    // The race and the stack list the clubs in the table's order.
    EXPECT_EQ(race[j].table.name, t.name);
    EXPECT_EQ(std::tuple(race[j].table.rank, race[j].table.points), std::tuple(t.rank, t.points));
    EXPECT_EQ(stack.columns[j].label, t.name);
    double height = 0;
    int losses = 0;
    for (const ChartBox& box : stack.columns[j].boxes) {
      if (box.key == kStackWin || box.key == kStackDraw) height += box.to - box.from;
      losses += box.key == kStackLoss;
    }
    EXPECT_EQ(height, t.points);
    EXPECT_EQ(losses, t.homeLosses + t.awayLosses);
  }

  // Each club's played matches from the match file, by date.
  std::map<std::string, std::vector<MatchRecord>> played;
  for (int s = 0; s < store.GetMatchSlotCount(comp); ++s) {
    const MatchRecord m = store.GetMatchAt(comp, s);
    if (m.homeId == 0 || !store.GetCountingDate().Counts(m)) continue;
    played[m.homeTeam].push_back(m);
    played[m.awayTeam].push_back(m);
  }
  for (const FormRow& row : FormTable(store, comp, kDefaultFormLength)) {
    auto matches = played[row.table.name];
    std::stable_sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) {
      return std::tie(a.month, a.day, a.hour, a.minute) <
             std::tie(b.month, b.day, b.hour, b.minute);
    });
    std::string marks;
    for (std::size_t k = matches.size() - 5; k < matches.size(); ++k) {
      marks += ResultMark(ResultFor(matches[k], row.table.name));
    }
    EXPECT_EQ(FormMarks(row), marks) << Utf8(row.table.name);
    EXPECT_EQ(row.table.played, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Seasons, ShippedFans,
                         ::testing::Values(std::pair(2001, int{kJ1First}),
                                           std::pair(2016, int{kJ2})));

}  // namespace
