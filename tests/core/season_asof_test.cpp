// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "season/AsOfDate.h"
#include "support/TwoStageFixture.h"

namespace {

using namespace fixture;

TEST(AsOfDate, AcceptsTheSeasonsDaysFromMarchOn) {
  const struct {
    MonthDay date;
    int year;
    bool valid;
  } cases[] = {
      {{3, 1}, 2001, true},   {{12, 31}, 2001, true}, {{2, 28}, 2001, false},
      {{2, 29}, 2004, false}, {{4, 31}, 2001, false}, {{6, 30}, 2001, true},
      {{13, 1}, 2001, false}, {{0, 5}, 2001, false},  {{7, 0}, 2001, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidAsOf(c.date, c.year), c.valid) << c.date.month << "/" << c.date.day;
  }
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
}

TEST(AsOfDate, CountingDayIsTheAsOfDayInTheSeasonYearElseToday) {
  const LocalDate today{2026, 12, 18};
  const LocalDate asOf = CountingDay(MonthDay{6, 30}, 2001, today);
  EXPECT_EQ((std::vector<int>{asOf.year, asOf.month, asOf.day}), (std::vector<int>{2001, 6, 30}));
  const LocalDate none = CountingDay(std::nullopt, 2001, today);
  EXPECT_EQ(none.year, 2026);
}

using StoreAsOfTest = TwoStageSeasonTest;

TEST_F(StoreAsOfTest, SettingTheDateRecomputesTablesRanksAndTheLatestRound) {
  CSeasonData store = Load();
  EXPECT_EQ(store.GetStandingRow(kJ1First, 2 * 4).points, 7);  // 鹿島 after round 3
  store.SetAsOf(MonthDay{3, 17});
  EXPECT_EQ(store.GetCountingDate().year, 2001);
  EXPECT_EQ(store.GetStandingRow(kJ1First, 2 * 4).points, 6);  // round 3 not counted yet
  EXPECT_FALSE(store.PassesCountingTest(store.GetMatch(kJ1First, 2, 0)));
  // The ranks of round 3's match stay those after round 2, nothing of round 3 counted.
  EXPECT_EQ(store.GetMatch(kJ1First, 2, 0).awayRank, 1);
  store.SetAsOf(std::nullopt);  // back to today, the end of 2001 here
  EXPECT_EQ(store.GetStandingRow(kJ1First, 2 * 4).points, 7);
  EXPECT_FALSE(store.GetAsOf());
}

TEST_F(StoreAsOfTest, TheLatestPlayedRoundFollowsTheDate) {
  CSeasonData store = Load();
  // The walk stops at each round's first empty slot (two matches of eight here).
  EXPECT_EQ(store.GetLatestPlayed(kJ1Second).roundNo, 1);
  store.SetAsOf(MonthDay{8, 10});
  EXPECT_EQ(store.GetLatestPlayed(kJ1Second).roundNo, 0);
  EXPECT_EQ(store.GetLatestPlayed(kJ1First).day, 10);
}

}  // namespace
