// SPDX-License-Identifier: GPL-3.0-or-later
// Standings counted and ordered by a competition's own rules.
#include <gtest/gtest.h>

#include "season/Standings.h"

namespace {

// Sets just the goals and the minutes; the other fields of the record keep their defaults, as the
// cases below vary nothing else.
MatchRecord Result(int homeGoals, int awayGoals, int minutes) {
  MatchRecord match;
  match.homeGoals = homeGoals;
  match.awayGoals = awayGoals;
  match.minutes = minutes;
  return match;
}

// The first value of the rules pays a win in 90 minutes, the second a longer win, the third a draw
// and the last a loss. So 2-1 after 105 minutes earns 2 under rules2001, and the 0-2 loser under
// lossCounts still earns 1.
TEST(StandingRulesTest, EachResultEarnsWhatTheRulesGive) {
  const PointRules rules2001{3, 2, 1, 0, 0, 0};
  const PointRules rules2005{3, 3, 1, 0, 0, 0};
  const PointRules lossCounts{2, 2, 1, 0, 0, 1};
  struct Case {
    MatchRecord match;
    PointRules rules;
    int home, away;
  };
  for (const Case& c :
       {Case{Result(2, 1, 90), rules2001, 3, 0}, Case{Result(2, 1, 105), rules2001, 2, 0},
        Case{Result(1, 1, 120), rules2001, 1, 1}, Case{Result(0, 1, 90), rules2005, 0, 3},
        Case{Result(1, 2, 110), rules2005, 0, 3}, Case{Result(1, 1, 90), rules2005, 1, 1},
        Case{Result(0, 2, 90), lossCounts, 1, 2}, Case{Result(3, 3, 90), lossCounts, 1, 1}}) {
    // New rows for each case, because points add up over the matches counted into a row.
    StandingRow home, away;
    CountResult(c.match, home, away, c.rules);
    EXPECT_EQ(home.points, c.home) << c.match.homeGoals << "-" << c.match.awayGoals;
    EXPECT_EQ(away.points, c.away) << c.match.homeGoals << "-" << c.match.awayGoals;
  }
}

StandingRow Row(const char* name, int points, int wins, int goalsFor, int goalsAgainst) {
  StandingRow row;
  row.name = name;
  row.points = points;
  row.homeWins = wins;
  row.goalsFor = goalsFor;
  row.goalsAgainst = goalsAgainst;
  return row;
}

// Takes the rows by value, since ranking writes the places into them and the tests reuse one list.
std::string BestFirst(std::vector<StandingRow> rows, const std::vector<TieBreak>& tieBreaks) {
  std::vector<int> order;
  RankRows(rows, order, tieBreaks);
  std::string names;
  // The order runs from worst to best, so it is read backwards.
  for (auto k = order.rbegin(); k != order.rend(); ++k)
    names += rows[*k].name + std::to_string(rows[*k].rank);
  return names;
}

TEST(StandingRulesTest, TheTieBreakOrderDecidesThePlaces) {
  // a: most points; b: most wins; c: best goal difference; d: most goals.
  const std::vector<StandingRow> rows = {Row("a", 10, 2, 5, 5), Row("b", 8, 4, 6, 6),
                                         Row("c", 8, 3, 4, 1), Row("d", 8, 3, 9, 6)};
  using T = TieBreak;
  // The three teams on 8 points have goal differences b 0, c +3 and d +3; d's 9 goals then beat
  // c's 4.
  EXPECT_EQ(BestFirst(rows, {T::kPoints, T::kGoalDifference, T::kGoalsFor}), "a1d2c3b4");
  EXPECT_EQ(BestFirst(rows, {T::kPoints, T::kWins, T::kGoalDifference}), "a1b2d3c3");
  // With wins first, a drops to place 4 with its 2 wins in spite of its 10 points.
  EXPECT_EQ(BestFirst(rows, {T::kWins, T::kGoalDifference, T::kGoalsFor}), "b1d2c3a4");
  // What the rules cannot decide shares the place, the later row of the file first,
  // as the tables always had it.
  EXPECT_EQ(BestFirst(rows, {T::kPoints}), "a1d2c2b2");
}

}  // namespace
