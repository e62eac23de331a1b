// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"
#include "support/SeasonStoreTest.h"

namespace {

using namespace fixture;

// name, rank, played, points, goalsFor, goalsAgainst, W/D/L home and away.
struct Expected {
  std::string name;
  int rank, played, points, goalsFor, goalsAgainst;
  int homeWins, awayWins, homeDraws, awayDraws, homeLosses, awayLosses;
};

// The rows of all rounds lie in one list, n to a round, so the table after a round starts at
// (roundNo - 1) * n. With four teams, round 2 fills rows 4 to 7. The expected teams must be given
// in table order, best first.
void ExpectTable(const CSeasonData& store, int comp, int roundNo,
                 const std::vector<Expected>& table) {
  const int n = store.GetTeamCount(comp);
  // Stops here on a wrong team count, because the loop would otherwise index past the end of the
  // expected table.
  ASSERT_EQ(n, static_cast<int>(table.size()));
  for (int j = 0; j < n; ++j) {
    const StandingRow row = store.GetStandingRow(comp, (roundNo - 1) * n + j);
    const Expected& e = table[j];
    SCOPED_TRACE("after round " + std::to_string(roundNo) + ", place " + std::to_string(j));
    EXPECT_EQ(row.name, e.name);
    EXPECT_EQ(row.rank, e.rank);
    EXPECT_EQ(row.played, e.played);
    EXPECT_EQ(row.points, e.points);
    EXPECT_EQ(row.goalsFor, e.goalsFor);
    EXPECT_EQ(row.goalsAgainst, e.goalsAgainst);
    // Comparing the six counts as one vector shows the whole split in a single failure message.
    EXPECT_EQ((std::vector<int>{row.homeWins, row.awayWins, row.homeDraws, row.awayDraws,
                                row.homeLosses, row.awayLosses}),
              (std::vector<int>{e.homeWins, e.awayWins, e.homeDraws, e.awayDraws, e.homeLosses,
                                e.awayLosses}));
  }
}

struct StandingsTest : SeasonStoreTest {};

TEST_F(StandingsTest, MiniSeasonTablesWorkedOutByHand) {
  WriteMiniSeason(base);
  const CSeasonData store = Load();
  // Three rounds of four teams, the unplayed third round included.
  ASSERT_EQ(store.GetStandingRowCount(kJ1First), 12);
  // 2-1 in 90 minutes: 3 points; 1-1 after 120 minutes: a point each. The tied
  // teams share place 2, the later one in the team file listed first.
  ExpectTable(store, kJ1First, 1,
              {{kKashima, 1, 1, 3, 2, 1, 1, 0, 0, 0, 0, 0},
               {kYokohama, 2, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0},
               {kUrawa, 2, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0},
               {kIwata, 4, 1, 0, 1, 2, 0, 0, 0, 0, 0, 1}});
  // 磐田's 1-0 after 105 minutes brings 2 points.
  const std::vector<Expected> afterTwo = {{kKashima, 1, 2, 4, 3, 2, 1, 0, 0, 1, 0, 0},
                                          {kYokohama, 2, 2, 2, 2, 2, 0, 0, 1, 1, 0, 0},
                                          {kIwata, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 1},
                                          {kUrawa, 4, 2, 1, 1, 2, 0, 0, 1, 0, 0, 1}};
  // 鹿島 adds a 1-1 draw in 90 minutes to its 2-1 win: 3 + 1 = 4 points and 3-2 goals. 磐田 goes from
  // 0 to 2 points and from 1-2 to 2-2 goals, level with 横浜 in every figure that ranks them, so
  // both take place 2 and 浦和 takes place 4.
  ExpectTable(store, kJ1First, 2, afterTwo);
  // Round 3 is not played: the same table, but every team went through round 3.
  ExpectTable(store, kJ1First, 3, afterTwo);
  // Row 4 opens the table of round 2 and row 8 that of round 3. Round 3 still sets its number in
  // the rows, and roundDone 0 tells it apart from a played round.
  EXPECT_EQ(store.GetStandingRow(kJ1First, 4).roundNo, 2);
  EXPECT_EQ(store.GetStandingRow(kJ1First, 4).roundDone, 1);
  EXPECT_EQ(store.GetStandingRow(kJ1First, 8).roundNo, 3);
  EXPECT_EQ(store.GetStandingRow(kJ1First, 8).roundDone, 0);
}

// Round and index count from 0. Both teams of a match carry their places in the table of the whole
// round, not the ones held before kick-off: in the second round 磐田 is already on its shared place
// 2. The unplayed third round repeats the places of the second.
TEST_F(StandingsTest, MatchRanksAreThePlacesAfterTheMatchsBlock) {
  WriteMiniSeason(base);
  const CSeasonData store = Load();
  const struct {
    int round, index, homeRank, awayRank;
  } cases[] = {{0, 0, 1, 4}, {0, 1, 2, 2}, {1, 0, 2, 4}, {1, 1, 2, 1}, {2, 0, 1, 4}, {2, 1, 2, 2}};
  for (const auto& c : cases) {
    const MatchRecord m = store.GetMatch(kJ1First, c.round, c.index);
    EXPECT_EQ(m.homeRank, c.homeRank) << c.round << "," << c.index;
    EXPECT_EQ(m.awayRank, c.awayRank) << c.round << "," << c.index;
  }
}

TEST_F(StandingsTest, MatchesAfterTodayDoNotCountButMarkTheRound) {
  // This day lies after the matches of round 1 and before those of round 2, so the table after
  // round 2 must still show the figures of round 1. The day has to be set before loading.
  platform.SetToday({2001, 3, 12});
  WriteMiniSeason(base);
  const CSeasonData store = Load();
  ExpectTable(store, kJ1First, 2,
              {{kKashima, 1, 1, 3, 2, 1, 1, 0, 0, 0, 0, 0},
               {kYokohama, 2, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0},
               {kUrawa, 2, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0},
               {kIwata, 4, 1, 0, 1, 2, 0, 0, 0, 0, 0, 1}});
  // The round number moves on even though no result of round 2 has been counted.
  EXPECT_EQ(store.GetStandingRow(kJ1First, 4).roundNo, 2);
}

// Two stores are loaded on the same day, but one is first queried after the clock has moved on.
// Equal figures show that the day of loading decides which matches count, not the day of the
// query.
TEST_F(StandingsTest, TablesFirstAskedForLaterCountAsOfTheDayOfLoading) {
  platform.SetToday({2001, 3, 12});
  WriteMiniSeason(base);
  const CSeasonData askedAtOnce = Load();
  const CSeasonData askedLater = Load();
  // Puts the places, games and points of every row and the ranks of every match slot into one
  // list, so that two stores can be compared at once.
  const auto figures = [](const CSeasonData& store) {
    std::vector<int32_t> all;
    for (int k = 0; k < store.GetStandingRowCount(kJ1First); ++k) {
      const StandingRow row = store.GetStandingRow(kJ1First, k);
      all.insert(all.end(), {row.rank, row.played, row.points});
    }
    for (int k = 0; k < store.GetMatchSlotCount(kJ1First); ++k) {
      const MatchRecord match = store.GetMatchAt(kJ1First, k);
      all.insert(all.end(), {match.homeRank, match.awayRank});
    }
    return all;
  };
  // This must run before the clock changes, while the other store stays unqueried until after it.
  const std::vector<int32_t> atOnce = figures(askedAtOnce);
  platform.SetToday({2001, 12, 31});  // every match played by now
  EXPECT_EQ(figures(askedLater), atOnce);
  // Guards the check above: a store loaded at the end of the year does give other figures, so the
  // equality is not empty.
  EXPECT_NE(figures(Load()), atOnce);
}

// With all figures at zero no tie-break can part the teams. They share place 1, and the rule that
// lists the later team of the file first turns the whole file order round.
TEST_F(StandingsTest, NothingPlayedGivesEveryTeamPlaceOneInReverseFileOrder) {
  platform.SetToday({2001, 1, 1});
  WriteMiniSeason(base);
  const CSeasonData store = Load();
  ExpectTable(store, kJ1First, 1,
              {{kYokohama, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               {kUrawa, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               {kIwata, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               {kKashima, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
}

TEST_F(StandingsTest, AWinBefore90MinutesCountsWithoutPoints) {
  WriteMiniSeason(base);
  // Replaces the match file of the mini season, so this 3-0 after 45 minutes is the one result
  // that counts.
  base.WriteData("J11Match.txt",
                 CrLf({"[*]", "1;0;1;0;1;", MatchLine(3, 10, kKashima, kIwata, 3, 0, 45)}));
  const CSeasonData store = Load();
  const StandingRow top = store.GetStandingRow(kJ1First, 0);
  EXPECT_EQ(top.name, kKashima);
  EXPECT_EQ(top.points, 0);
  EXPECT_EQ(top.homeWins, 1);
  // 磐田 is last of the four: it has no points like the others, but a goal difference of -3.
  EXPECT_EQ(store.GetStandingRow(kJ1First, 3).awayLosses, 1);
}

TEST_F(StandingsTest, TeamIdsOutsideTheListTouchNoRow) {
  WriteMiniSeason(base);
  // The 2nd stage resolves names in the 1st-stage list, whose 横浜 (id 4) has no
  // row among these three teams.
  base.WriteData("J12Team.txt",
                 CrLf({TeamLine(1, kKashima), TeamLine(2, kIwata), TeamLine(3, kUrawa)}));
  base.WriteData("J12Match.txt",
                 CrLf({"[*]", "1;0;1;0;1;", MatchLine(8, 1, kKashima, kYokohama, 3, 0, 90),
                       MatchLine(8, 1, kIwata, kUrawa, 1, 0, 90)}));
  const CSeasonData store = Load();
  // The 3-0 against 横浜 is left out for 鹿島 too, which keeps 0 games and 0 goals. It still ranks
  // above 浦和, whose goal difference is -1 at equal points.
  ExpectTable(store, kJ1Second, 1,
              {{kIwata, 1, 1, 3, 1, 0, 1, 0, 0, 0, 0, 0},
               {kKashima, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               {kUrawa, 3, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1}});
  // Row 1 is 鹿島; since no match reached its row, even the round number stays 0.
  EXPECT_EQ(store.GetStandingRow(kJ1Second, 1).roundNo, 0);
}

// B, D and E have 3 points each with goal differences of +150, +120 and 0. C and A have none, with
// -120 and -150. The figures are large enough to give a wrong order if they were packed into too
// few digits for one sort key.
TEST_F(StandingsTest, RanksFollowTheNumbersBeyondTheUsualWidths) {
  base.WriteData("J11Team.txt", CrLf({TeamLine(1, "A"), TeamLine(2, "B"), TeamLine(3, "C"),
                                      TeamLine(4, "D"), TeamLine(5, "E")}));
  base.WriteData("J11Match.txt", CrLf({"[*]", "1;0;1;0;1;", MatchLine(3, 1, "A", "B", 0, 150, 90),
                                       MatchLine(3, 1, "C", "D", 0, 120, 90),
                                       MatchLine(3, 1, "E", "E", 1000, 0, 90)}));
  const CSeasonData store = Load();
  const char* bestFirst[] = {"B", "D", "E", "C", "A"};
  for (int j = 0; j < 5; ++j) EXPECT_EQ(store.GetStandingRow(kJ1First, j).name, bestFirst[j]);
  // E beat itself 1000-0: a win and a loss, 3 points and a goal difference of 0.
  const StandingRow e = store.GetStandingRow(kJ1First, 2);
  EXPECT_EQ(e.points, 3);
  EXPECT_EQ(e.played, 2);
}

// A scores 2147483647 twice, so its sum has to stop at the largest int32_t. B's sum is 0 +
// -2147483647, which still fits and must come through unchanged.
TEST_F(StandingsTest, HugeScoresSaturateInsteadOfOverflowing) {
  base.WriteData("J11Team.txt", CrLf({TeamLine(1, "A"), TeamLine(2, "B")}));
  base.WriteData("J11Match.txt",
                 CrLf({"[*]", "1;0;1;0;1;", MatchLine(3, 1, "A", "B", 2147483647, 0, 90),
                       MatchLine(3, 1, "A", "B", 2147483647, -2147483647, 90)}));
  const CSeasonData store = Load();
  const StandingRow a = store.GetStandingRow(kJ1First, 0);
  EXPECT_EQ(a.name, "A");
  EXPECT_EQ(a.goalsFor, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store.GetStandingRow(kJ1First, 1).goalsFor, -2147483647);
}

}  // namespace
