// SPDX-License-Identifier: GPL-3.0-or-later
// How a match was decided (90 minutes, a V-goal, a shoot-out), what each side earns by
// its era's point rules and the texts of the result from either side.
#include <gtest/gtest.h>

#include "season/ClubResult.h"
#include "support/Cp932Text.h"

namespace {

using testtext::Sjis;

MatchRecord Match(int homeGoals, int awayGoals, int minutes, int decision, int homePk = 0,
                  int awayPk = 0) {
  MatchRecord m;
  m.homeTeam = "H";
  m.awayTeam = "A";
  m.homeGoals = homeGoals;
  m.awayGoals = awayGoals;
  m.minutes = minutes;
  m.decision = decision;
  m.homePk = homePk;
  m.awayPk = awayPk;
  return m;
}

constexpr PointRules k1997{3, 2, 0, 1, 0, 0};
constexpr PointRules k2026{3, 3, 0, 2, 1, 0};
constexpr PointRules k2001{3, 2, 1, 0, 0, 0};

TEST(ResultKindsTest, EachSideGetsItsMarkScoreAndPoints) {
  const struct {
    MatchRecord match;
    const char* home;  // the home side's cell
    const char* away;
    const char* score;  // the match's score
    int homePoints1997, awayPoints1997, homePoints2026, awayPoints2026;
  } kCases[] = {
      {Match(2, 1, 90, kDecisionRegular), "○2-1", "●1-2", "2-1", 3, 0, 3, 0},
      {Match(2, 1, 120, kDecisionVgoal), "○2V-1", "●1-2V", "2-1", 2, 0, 3, 0},
      {Match(1, 1, 120, kDecisionPenalties, 4, 2), "○1-1PK", "●1-1PK", "1-1(PK4-2)", 1, 0, 2, 1},
      {Match(0, 0, 90, kDecisionPenalties, 3, 5), "●0-0PK", "○0-0PK", "0-0(PK3-5)", 0, 1, 1, 2},
      // 2001's files say nothing of the decision: extra time by the minutes.
      {Match(1, 0, 110, kDecisionUnstated), "○1V-0", "●0-1V", "1-0", 2, 0, 3, 0},
      {Match(1, 1, 120, kDecisionUnstated), "△1-1", "△1-1", "1-1", 0, 0, 0, 0},
      // A shoot-out left level decides nothing; its score stays out of the goals.
      {Match(2, 2, 120, kDecisionPenalties, 3, 3), "△2-2", "△2-2", "2-2", 0, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    const ClubResult home = ResultFor(c.match, "H");
    const ClubResult away = ResultFor(c.match, "A");
    EXPECT_EQ(ResultCell(home), Sjis(c.home)) << c.home;
    EXPECT_EQ(ResultCell(away), Sjis(c.away)) << c.home;
    EXPECT_EQ(MatchScore(c.match), c.score) << c.home;
    EXPECT_EQ(home.goalsFor, c.match.homeGoals) << c.home;
    EXPECT_EQ(PointsOf(home, k1997), c.homePoints1997) << c.home;
    EXPECT_EQ(PointsOf(away, k1997), c.awayPoints1997) << c.home;
    EXPECT_EQ(PointsOf(home, k2026), c.homePoints2026) << c.home;
    EXPECT_EQ(PointsOf(away, k2026), c.awayPoints2026) << c.home;
  }
}

TEST(ResultKindsTest, TheOlderFilesKeepTheirPoints) {
  // A draw and a win cut short, as 2001's files give them.
  EXPECT_EQ(PointsOf(HomeResult(Match(1, 1, 120, kDecisionUnstated)), k2001), 1);
  EXPECT_EQ(PointsOf(HomeResult(Match(3, 0, 45, kDecisionUnstated)), k2001), 0);
  EXPECT_TRUE(HomeResult(Match(3, 0, 45, kDecisionUnstated)).Won());
}

}  // namespace
