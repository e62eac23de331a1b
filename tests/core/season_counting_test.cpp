// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"

namespace {

using namespace fixture;

// Fills in just the date and the minutes, the fields these cases vary. Zero minutes stand for a
// match without a result, so the default of 90 makes a played one.
MatchRecord Played(int month, int day, int minutes = 90) {
  MatchRecord match;
  match.month = month;
  match.day = day;
  match.minutes = minutes;
  return match;
}

TEST(SeasonCountingTest, ComparesTheFullDateInTheSeasonYear) {
  RecordingPlatform platform;
  TempBaseDir base;
  CMessageWnd reporter;
  const CSeasonData store(&reporter, base.Path());
  // Comparing days alone would count 10 September on 15 August, since 10 <= 15. Comparing without
  // the year would drop 24 November when today is 10 January 2002.
  const struct {
    LocalDate today;
    MatchRecord match;
    bool counts;
  } cases[] = {
      {{2001, 8, 15}, Played(8, 20), false},
      {{2001, 8, 15}, Played(9, 10), false},  // a later month no longer slips through
      {{2001, 8, 15}, Played(8, 15), true},
      {{2001, 8, 15}, Played(7, 31), true},
      {{2001, 8, 15}, Played(8, 10, 0), false},  // not played yet
      {{2001, 8, 15}, Played(8, 10, 105), true},
      {{2002, 1, 10}, Played(11, 24), true},  // a past season keeps its tables
      {{2026, 12, 18}, Played(12, 31), true},
      {{2000, 12, 31}, Played(1, 1), false},
  };
  // One store serves all cases: the counting date is asked for again after each SetToday, so it
  // must follow the platform's day and not the day the store was made.
  for (const auto& c : cases) {
    platform.SetToday(c.today);
    EXPECT_EQ(store.GetCountingDate().Counts(c.match), c.counts)
        << c.today.year << "-" << c.today.month << "-" << c.today.day << " vs " << c.match.month
        << "-" << c.match.day;
  }
}

TEST(SeasonCountingTest, TheTablesStandAfterTheLatestRoundWithACountedMatch) {
  RecordingPlatform platform;
  TempBaseDir base;
  WriteMiniSeason(base);
  CMessageWnd reporter;
  const CSeasonData store(&reporter, base.Path());
  const struct {
    LocalDate today;
    int roundNo, month, day;
    std::vector<bool> rounds;
  } cases[] = {
      // Round 1's empty third slot and round 3's unplayed matches count for nothing.
      {{2026, 12, 18}, 2, 3, 17, {true, true, false}},
      {{2001, 3, 9}, 0, 0, 0, {false, false, false}},  // nothing played yet
      {{2001, 3, 10}, 1, 3, 10, {true, false, false}},
      {{2001, 3, 17}, 2, 3, 17, {true, true, false}},
  };
  // The flags start with round 1 at index 0, and stand.roundNo is the number of the last true one:
  // {true, true, false} gives 2. With no true flag the round, month and day are all 0.
  for (const auto& c : cases) {
    platform.SetToday(c.today);
    // The returned date is not used; what matters is the place of the call, after today moves and
    // before the count is read.
    store.GetCountingDate();
    const AsOfCount& count = store.GetAsOfCount(kJ1First);
    EXPECT_EQ((std::vector<int>{count.stand.roundNo, count.stand.month, count.stand.day}),
              (std::vector<int>{c.roundNo, c.month, c.day}))
        << c.today.month << "/" << c.today.day;
    EXPECT_EQ(count.rounds, c.rounds) << c.today.month << "/" << c.today.day;
  }
  // Today is still 17 March 2001 here, from the last case.
  EXPECT_EQ(store.GetAsOfCount(kJ1Second).stand.roundNo, 0);
}

}  // namespace
