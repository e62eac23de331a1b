// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "season/Crowds.h"
#include "support/TwoStageFixture.h"

namespace {

using namespace fixture;

using CrowdsTest = TwoStageSeasonTest;

// The comp fields tell which competition the highest and lowest crowds came from, as a J1 club's
// figures run over both stages. A club without a counted home match has -1 there and 0 for the
// crowds.
struct ExpectedClub {
  std::string name;
  int division, homeMatches;
  int64_t total, average;
  int highestComp, highest, lowestComp, lowest;
};

// ASSERT_EQ returns from this helper alone, not from the calling test. It has to come first,
// because the loop indexes crowds.clubs by the expected size.
void ExpectClubs(const SeasonCrowds& crowds, const std::vector<ExpectedClub>& expected) {
  ASSERT_EQ(crowds.clubs.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const ClubCrowds& c = crowds.clubs[k];
    const ExpectedClub& e = expected[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(c.name, e.name);
    EXPECT_EQ((std::vector<int64_t>{c.division, c.homeMatches, c.total, c.average, c.highest.comp,
                                    c.highest.match.attendance, c.lowest.comp,
                                    c.lowest.match.attendance}),
              (std::vector<int64_t>{e.division, e.homeMatches, e.total, e.average, e.highestComp,
                                    e.highest, e.lowestComp, e.lowest}));
  }
}

// J1 clubs carry kJ1First as their division although second-stage matches count too. The figures
// cross-check: the four J1 totals, 80000 + 45000 + 105000 + 46000, make the 276000 of both stages
// together, over 4 + 3 + 3 + 2 = 12 matches.
TEST_F(CrowdsTest, CountsEveryClubsPlayedLeagueHomeMatches) {
  const SeasonCrowds crowds = CountCrowds(Load());
  ExpectClubs(crowds, {{kKashima, kJ1First, 4, 80000, 20000, kJ1Second, 30000, kJ1First, 10000},
                       {kIwata, kJ1First, 3, 45000, 15000, kJ1Second, 16000, kJ1Second, 14000},
                       {kUrawa, kJ1First, 3, 105000, 35000, kJ1Second, 40000, kJ1First, 30000},
                       {kYokohama, kJ1First, 2, 46000, 23000, kJ1First, 25000, kJ1Second, 21000},
                       // The unplayed third J2 round counts for nobody.
                       {kSapporo, kJ2, 1, 9000, 9000, kJ2, 9000, kJ2, 9000},
                       {kSendai, kJ2, 1, 7001, 7001, kJ2, 7001, kJ2, 7001}});
  EXPECT_EQ(crowds.clubs[0].highest.match.awayTeam, kYokohama);
  EXPECT_EQ(crowds.clubs[0].lowest.match.awayTeam, kUrawa);
  // The third row joins the two stages: its average is 276000 / 12 = 23000, worked out from the
  // joined sums.
  const struct {
    std::vector<int> comps;
    int matches;
    int64_t total, average;
  } totals[] = {{{kJ1First}, 6, 135000, 22500},
                {{kJ1Second}, 6, 141000, 23500},
                {{kJ1First, kJ1Second}, 12, 276000, 23000},
                {{kJ2}, 2, 16001, 8001}};  // 8000.5 rounds up
  ASSERT_EQ(crowds.totals.size(), std::size(totals));
  for (std::size_t k = 0; k < crowds.totals.size(); ++k) {
    EXPECT_EQ(crowds.totals[k].comps, totals[k].comps);
    EXPECT_EQ((std::vector<int64_t>{crowds.totals[k].matches, crowds.totals[k].total,
                                    crowds.totals[k].average}),
              (std::vector<int64_t>{totals[k].matches, totals[k].total, totals[k].average}));
  }
}

TEST_F(CrowdsTest, FollowsTheAsOfDate) {
  CSeasonData store = Load();
  store.SetAsOf(MonthDay{3, 17});
  const SeasonCrowds crowds = CountCrowds(store);
  EXPECT_EQ(crowds.clubs[0].homeMatches, 2);
  EXPECT_EQ(crowds.clubs[0].total, 30000);
  // 仙台's only home match is on 3月18日: no figures, and no highest or lowest match.
  SeasonCrowds tail;
  // A club without counted matches keeps its entry, so the list still has six clubs and begin() +
  // 5 leaves just the last one.
  tail.clubs.assign(crowds.clubs.begin() + 5, crowds.clubs.end());
  ExpectClubs(tail, {{kSendai, kJ2, 0, 0, 0, -1, 0, -1, 0}});
  // totals[1] is the second stage, where nothing counts yet on 17 March; the average of no matches
  // is 0.
  EXPECT_EQ(crowds.totals[1].matches, 0);
  EXPECT_EQ(crowds.totals[1].average, 0);
}

// The arguments are the sum and the number of matches. A half goes up, and a count of zero gives 0
// instead of a division by zero.
TEST(Crowds, AverageRoundsToTheNearest) {
  EXPECT_EQ(AverageOf(10, 4), 3);  // 2.5
  EXPECT_EQ(AverageOf(9, 4), 2);   // 2.25
  EXPECT_EQ(AverageOf(0, 0), 0);
}

}  // namespace
