// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"

namespace {

using namespace fixture;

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
  for (const auto& c : cases) {
    platform.SetToday(c.today);
    EXPECT_EQ(store.PassesCountingTest(c.match), c.counts)
        << c.today.year << "-" << c.today.month << "-" << c.today.day << " vs " << c.match.month
        << "-" << c.match.day;
  }
}

TEST(SeasonCountingTest, LatestPlayedStopsAtTheFirstMatchThatDoesNotCount) {
  RecordingPlatform platform;
  TempBaseDir base;
  WriteMiniSeason(base);
  CMessageWnd reporter;
  const CSeasonData store(&reporter, base.Path());
  const struct {
    LocalDate today;
    int roundNo, month, day;
    std::string stopHome;
  } cases[] = {
      {{2026, 12, 18}, 1, 3, 10, ""},     // stops at the empty third slot of round 1
      {{2001, 3, 9}, 0, 0, 0, kKashima},  // nothing played yet
      {{2001, 3, 10}, 1, 3, 10, ""},
  };
  for (const auto& c : cases) {
    platform.SetToday(c.today);
    const MatchRecord latest = store.GetLatestPlayed(kJ1First);
    EXPECT_EQ(latest.roundNo, c.roundNo);
    EXPECT_EQ(latest.month, c.month);
    EXPECT_EQ(latest.day, c.day);
    EXPECT_EQ(latest.homeTeam, c.stopHome);
  }
  EXPECT_EQ(store.GetLatestPlayed(kJ1Second).roundNo, 0);
}

}  // namespace
