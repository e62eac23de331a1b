// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "season/AnnualTable.h"
#include "support/TwoStageFixture.h"

namespace {

using namespace fixture;

struct Expected {
  std::string name;
  int rank, played, wins, vWins, draws, losses, points, goalsFor, goalsAgainst;
  int firstRank, secondRank;
  unsigned marks;
};

void ExpectTable(const std::vector<AnnualRow>& table, const std::vector<Expected>& expected) {
  ASSERT_EQ(table.size(), expected.size());
  for (std::size_t j = 0; j < table.size(); ++j) {
    SCOPED_TRACE("place " + std::to_string(j));
    const StandingRow& t = table[j].total;
    const Expected& e = expected[j];
    EXPECT_EQ(t.name, e.name);
    EXPECT_EQ((std::vector<int>{t.rank, t.played, t.homeWins + t.awayWins, table[j].vWins,
                                t.homeDraws + t.awayDraws, t.homeLosses + t.awayLosses, t.points,
                                t.goalsFor, t.goalsAgainst, table[j].firstRank, table[j].secondRank,
                                static_cast<int>(table[j].marks)}),
              (std::vector<int>{e.rank, e.played, e.wins, e.vWins, e.draws, e.losses, e.points,
                                e.goalsFor, e.goalsAgainst, e.firstRank, e.secondRank,
                                static_cast<int>(e.marks)}));
  }
}

using AnnualTableTest = TwoStageSeasonTest;

TEST_F(AnnualTableTest, AddsBothStagesAndMarksWhatTheSeasonDecided) {
  const CSeasonData store = Load();
  ASSERT_EQ(AnnualRoundCount(store), 6);
  ExpectTable(AnnualStandings(store),
              {{kKashima, 1, 6, 3, 0, 2, 1, 11, 9, 6, 1, 2, kFirstStageWinner | kChampion},
               {kIwata, 2, 6, 3, 2, 1, 2, 8, 8, 6, 2, 3, 0},
               {kUrawa, 3, 6, 2, 0, 1, 3, 7, 6, 10, 4, 1, kSecondStageWinner | kRelegated},
               {kYokohama, 4, 6, 1, 0, 2, 3, 5, 6, 7, 3, 3, kRelegated}});
}

TEST_F(AnnualTableTest, TablesAfterARoundOfTheYearCountBothStagesUpToIt) {
  const CSeasonData store = Load();
  // Year round 2: the 1st stage only; the 2nd has no place yet.
  ExpectTable(AnnualTableAfter(store, 2), {{kKashima, 1, 2, 2, 0, 0, 0, 6, 5, 1, 1, 0, 0},
                                           {kIwata, 2, 2, 1, 1, 0, 1, 2, 2, 2, 2, 0, 0},
                                           {kYokohama, 3, 2, 0, 0, 1, 1, 1, 1, 2, 3, 0, 0},
                                           {kUrawa, 4, 2, 0, 0, 1, 1, 1, 1, 4, 4, 0, 0}});
  // Year round 4 is the 2nd stage's round 1.
  ExpectTable(AnnualTableAfter(store, 4), {{kIwata, 1, 4, 3, 2, 0, 1, 7, 6, 3, 2, 2, 0},
                                           {kKashima, 2, 4, 2, 0, 1, 1, 7, 6, 5, 1, 4, 0},
                                           {kUrawa, 3, 4, 1, 0, 1, 2, 4, 4, 6, 4, 1, 0},
                                           {kYokohama, 4, 4, 0, 0, 2, 2, 2, 3, 5, 3, 3, 0}});
  const auto history = AnnualHistory(store);
  ASSERT_EQ(history.size(), 6u);
  EXPECT_EQ(history[3][0].total.name, kIwata);
  EXPECT_EQ(history[5][0].total.points, 11);
  EXPECT_EQ(history[5][0].marks, 0u);  // the series carry no marks
}

TEST_F(AnnualTableTest, MarksAppearOnlyOnceDecidedByTheAsOfDate) {
  CSeasonData store = Load();
  const struct {
    MonthDay asOf;
    unsigned kashima, urawa, yokohama;
  } cases[] = {
      {{3, 10}, 0, 0, 0},                  // 鹿島 leads, but the others can still catch it
      {{3, 17}, kFirstStageWinner, 0, 0},  // 6 points, nobody can reach them
      {{6, 30}, kFirstStageWinner, 0, 0},  // nothing decided at the foot yet
      // 浦和 can reach 7, and two clubs already have 8; 横浜 can still reach 8.
      {{8, 18}, kFirstStageWinner, kRelegated, 0},
      {{12, 7}, kFirstStageWinner, kSecondStageWinner | kRelegated, kRelegated},
      // The championship's second leg makes 鹿島 the champion.
      {{12, 8}, kFirstStageWinner | kChampion, kSecondStageWinner | kRelegated, kRelegated},
  };
  for (const auto& c : cases) {
    store.SetAsOf(c.asOf);
    SCOPED_TRACE(std::to_string(c.asOf.month) + "/" + std::to_string(c.asOf.day));
    for (const AnnualRow& row : AnnualStandings(store)) {
      const unsigned expected = row.total.name == kKashima    ? c.kashima
                                : row.total.name == kUrawa    ? c.urawa
                                : row.total.name == kYokohama ? c.yokohama
                                                              : 0u;
      EXPECT_EQ(row.marks, expected) << row.total.rank;
    }
  }
}

TEST_F(AnnualTableTest, AStageTiedOnTopAtItsEndHasNoWinnerMark) {
  // 2nd stage ends with 浦和 and 鹿島 level on everything.
  base.WriteData("J12Match.txt",
                 CrLf({"[*]", "1;0;1;0;1;", MatchLine(8, 11, kUrawa, kKashima, 1, 1, 90),
                       MatchLine(8, 11, kIwata, kYokohama, 0, 0, 90)}));
  const CSeasonData store = Load();
  for (const AnnualRow& row : AnnualStandings(store)) {
    EXPECT_EQ(row.marks & kSecondStageWinner, 0u) << row.total.rank;
  }
}

// Each season's file states its direct relegation places; 2004 sent its 16th to a
// play-off instead.
TEST(AnnualTable, RelegationPlacesComeFromEachSeasonsFile) {
  EXPECT_EQ(RelegationPlaces(2001), 2);
  EXPECT_EQ(RelegationPlaces(1999), 2);
  EXPECT_EQ(RelegationPlaces(2004), 0);
  EXPECT_EQ(RelegationPlaces(2016), 3);
}

}  // namespace
