// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "season/AsOfDate.h"
#include "support/TwoStageFixture.h"

namespace {

using namespace fixture;

// A season from 2月27日 to the next 1月1日, as one whose cup final is played on New Year's Day.
constexpr SeasonCalendar kCalendar{2016, 2};
constexpr SeasonSpan kSpan{{2016, 2, 27}, {2017, 1, 1}};

TEST(AsOfDate, AcceptsTheDaysFromTheSeasonsFirstMatchDayToItsLast) {
  const struct {
    MonthDay date;
    bool valid;
  } cases[] = {
      {{2, 27}, true},  {{2, 26}, false}, {{2, 29}, true},  {{12, 31}, true},
      {{1, 1}, true},   {{1, 2}, false},  {{4, 31}, false}, {{6, 30}, true},
      {{13, 1}, false}, {{0, 5}, false},  {{7, 0}, false},  {{2, 30}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidAsOf(c.date, kCalendar, kSpan), c.valid) << c.date.month << "/" << c.date.day;
  }
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
}

TEST(AsOfDate, CountingDayIsTheAsOfDayInTheSeasonsCalendarElseToday) {
  const LocalDate today{2026, 12, 18};
  EXPECT_EQ(CountingDay(MonthDay{6, 30}, kCalendar, today), (LocalDate{2016, 6, 30}));
  EXPECT_EQ(CountingDay(MonthDay{1, 1}, kCalendar, today), (LocalDate{2017, 1, 1}));
  EXPECT_EQ(CountingDay(std::nullopt, kCalendar, today), today);
}

TEST(AsOfDate, NoDateReadsLastForASeasonOverElseToday) {
  EXPECT_STREQ(NoAsOfText(kSpan, {2017, 1, 2}), "最終");
  EXPECT_STREQ(NoAsOfText(kSpan, {2017, 1, 1}), "今日");
  EXPECT_STREQ(NoAsOfText(kSpan, {2016, 1, 10}), "今日");
  EXPECT_EQ(AsOfRangeText(kSpan, {2026, 12, 18}), "表を数える日 (2月27日から1月1日、または最終):");
}

using StoreAsOfTest = TwoStageSeasonTest;

TEST_F(StoreAsOfTest, SettingTheDateRecomputesTablesRanksAndTheLatestRound) {
  CSeasonData store = Load();
  EXPECT_EQ(store.GetStandingRow(kJ1First, 2 * 4).points, 7);  // 鹿島 after round 3
  store.SetAsOf(MonthDay{3, 17});
  EXPECT_EQ(store.GetCountingDate().today.year, 2001);
  EXPECT_EQ(store.GetStandingRow(kJ1First, 2 * 4).points, 6);  // round 3 not counted yet
  EXPECT_FALSE(store.GetCountingDate().Counts(store.GetMatch(kJ1First, 2, 0)));
  // The ranks of round 3's match stay those after round 2, nothing of round 3 counted.
  EXPECT_EQ(store.GetMatch(kJ1First, 2, 0).awayRank, 1);
  store.SetAsOf(std::nullopt);  // back to today, the end of 2001 here
  EXPECT_EQ(store.GetStandingRow(kJ1First, 2 * 4).points, 7);
  EXPECT_FALSE(store.GetAsOf());
}

TEST_F(StoreAsOfTest, TheRoundTheTablesStandAfterFollowsTheDate) {
  CSeasonData store = Load();
  // Each round's empty slots (two matches of eight here) count for nothing.
  EXPECT_EQ(store.GetAsOfCount(kJ1Second).stand.roundNo, 3);
  store.SetAsOf(MonthDay{8, 18});
  EXPECT_EQ(store.GetAsOfCount(kJ1Second).stand.roundNo, 2);
  store.SetAsOf(MonthDay{8, 10});
  EXPECT_EQ(store.GetAsOfCount(kJ1Second).stand.roundNo, 0);
  EXPECT_EQ(store.GetAsOfCount(kJ1First).stand.day, 24);
}

}  // namespace
