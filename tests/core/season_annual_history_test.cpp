// SPDX-License-Identifier: GPL-3.0-or-later
// The year table carried forward round by round equals the table counted afresh after
// each round, on every shipped season and as of several days.
#include <gtest/gtest.h>

#include <tuple>

#include "season/AnnualTable.h"
#include "season/MessageWnd.h"
#include "support/RecordingPlatform.h"

namespace {

// Compares two ways of getting the year table: AnnualHistory, which returns the tables of all
// rounds at once, and AnnualTableAfter, called anew for each round. Fields turns a row into a
// tuple, so that one comparison covers the totals, both stage ranks and the marks.
auto Fields(const AnnualRow& row) {
  const StandingRow& t = row.total;
  return std::tuple(t.name, t.rank, t.played, t.points, t.goalsFor, t.goalsAgainst, t.homeWins,
                    t.awayWins, t.homeDraws, t.awayDraws, t.homeLosses, t.awayLosses, row.vWins,
                    row.firstRank, row.secondRank, row.marks);
}

TEST(AnnualHistory, CarriedForwardEqualsEachRoundCountedAfresh) {
  RecordingPlatform platform{{2026, 12, 18}};
  CMessageWnd reporter;
  for (const SeasonShape& shape : KnownSeasons()) {
    CSeasonData store(&reporter, KELVORA_SOURCE_DIR, shape.year);
    for (const std::optional<MonthDay> asOf :
         {std::optional<MonthDay>{}, std::optional<MonthDay>{{6, 30}},
          std::optional<MonthDay>{{9, 15}}}) {
      // The as-of day must be set before the counting date is taken from the store, since both
      // ways of counting are given that date.
      store.SetAsOf(asOf);
      const CountingDate date = store.GetCountingDate();
      const int rounds = AnnualRoundCount(store);
      const auto history = AnnualHistory(store, date, rounds);
      ASSERT_EQ(history.size(), std::size_t(rounds));
      for (int k = 1; k <= rounds; ++k) {
        const std::vector<AnnualRow> afresh = AnnualTableAfter(store, date, k);
        // Round k is at index k - 1. The sizes must agree before the rows are compared by index.
        ASSERT_EQ(history[k - 1].size(), afresh.size());
        for (std::size_t j = 0; j < afresh.size(); ++j) {
          EXPECT_EQ(Fields(history[k - 1][j]), Fields(afresh[j]))
              << shape.year << " round " << k << " place " << j;
        }
      }
    }
  }
}

}  // namespace
