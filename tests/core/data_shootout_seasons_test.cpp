// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped seasons of V-goals and shoot-outs (1993-1998, 2026) counted by their own
// rules, and 2026/27, whose record holds the fixtures only.
#include <gtest/gtest.h>

#include "season/AsOfCount.h"
#include "season/ClubResult.h"
#include "season/MessageWnd.h"
#include "season/SeasonCatalog.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"

namespace {

using testtext::Sjis;

// Loads each season directly into a CSeasonData from its SeasonKey, then sets what the matches say
// against what the standings say. The tests go from the stage winners to the shoot-out counts and
// the points formula of 2026, and end with a season of fixtures where nothing may count. Load and
// Final serve them all: one builds the store, the other cuts the last round's block out of the
// standing rows.
class ShootOutSeasons : public ::testing::Test {
 protected:
  CSeasonData Load(SeasonKey key) {
    return CSeasonData(&reporter, KELVORA_SOURCE_DIR, DescribeSeason(KELVORA_SOURCE_DIR, key));
  }
  // The table after the competition's last round, best first.
  static std::vector<StandingRow> Final(const CSeasonData& store, int comp) {
    const int n = store.GetTeamCount(comp);
    std::vector<StandingRow> rows;
    for (int j = 0; j < n; ++j)
      rows.push_back(store.GetStandingRow(comp, (store.GetRoundCount(comp) - 1) * n + j));
    return rows;
  }

  RecordingPlatform platform;
  CMessageWnd reporter;
};

TEST_F(ShootOutSeasons, TheWinnersAreThoseOfTheRecord) {
  // points has three meanings: -1 wants 0 points in every row of the table, -2 leaves the points
  // unchecked, and any other value is the winner's exact total.
  const struct {
    int year;
    int comp;
    int clubs;
    const char* winner;
    int points;  // -1: the era had none
  } kCases[] = {
      {1993, 0, 10, "鹿島", -1},   {1993, 1, 10, "Ｖ川崎", -1}, {1994, 0, 12, "広島", -1},
      {1995, 1, 14, "Ｖ川崎", -2}, {1996, 0, 16, "鹿島", 66},   {1997, 1, 17, "磐田", -2},
      {1998, 1, 18, "鹿島", -2},
  };
  for (const auto& c : kCases) {
    const CSeasonData store = Load({c.year, false});
    const std::vector<StandingRow> table = Final(store, c.comp);
    ASSERT_EQ(static_cast<int>(table.size()), c.clubs) << c.year;
    EXPECT_EQ(table.front().name, Sjis(c.winner)) << c.year;
    if (c.points == -1) {
      for (const StandingRow& row : table) EXPECT_EQ(row.points, 0) << c.year;
    } else if (c.points >= 0) {
      EXPECT_EQ(table.front().points, c.points) << c.year;
    }
  }
  EXPECT_TRUE(platform.messages.empty());
}

// Every match of 1993-1998 and of 2026 has a winner; the shoot-out wins are counted
// apart and never as goals.
TEST_F(ShootOutSeasons, EveryMatchHasAWinnerAndShootOutsAreNoGoals) {
  // The false in each key selects the season within one year; {2026, true} is the separate 2026/27
  // season.
  std::vector<SeasonKey> keys;
  for (int year = 1993; year <= 1998; ++year) keys.push_back({year, false});
  keys.push_back({2026, false});
  for (const SeasonKey& key : keys) {
    const CSeasonData store = Load(key);
    int shootOuts = 0;
    for (int comp = 0; comp < store.GetCompetitionCount(); ++comp) {
      // Reset for each competition, because a shoot-out gives one club a win and another a loss in
      // the same table, so the two sums must agree there.
      int64_t pkWins = 0, pkLosses = 0;
      for (int s = 0; s < store.GetMatchSlotCount(comp); ++s) {
        const MatchRecord m = store.GetMatchAt(comp, s);
        // A slot without a home club holds no match and would have no result to judge.
        if (m.homeTeam.empty()) continue;
        EXPECT_FALSE(HomeResult(m).Drawn()) << key.Label() << " " << comp << " " << s;
        shootOuts += DecisionOf(m) == Decision::kPenalties ? 1 : 0;
      }
      for (const StandingRow& row : Final(store, comp)) {
        EXPECT_EQ(row.homeDraws + row.awayDraws, 0) << key.Label();
        pkWins += row.pkWins;
        pkLosses += row.pkLosses;
      }
      EXPECT_EQ(pkWins, pkLosses) << key.Label();
    }
    // The count runs over all competitions of the season, so a single one without shoot-outs does
    // not fail.
    EXPECT_GT(shootOuts, 0) << key.Label();
  }
}

TEST_F(ShootOutSeasons, TheGroupsOf2026AreTenClubsOverEighteenRounds) {
  const CSeasonData store = Load({2026, false});
  ASSERT_EQ(store.GetCompetitionCount(), 6);
  for (int comp = 0; comp < 6; ++comp) {
    EXPECT_EQ(store.GetTeamCount(comp), 10) << comp;
    EXPECT_EQ(store.GetRoundCount(comp), 18) << comp;
    // 3 a win, 2 a shoot-out win, 1 a shoot-out loss.
    for (const StandingRow& row : Final(store, comp)) {
      // homeWins and awayWins include the shoot-out wins, which must come out before the 3 points
      // are given. With 10 wins, 4 of them on penalties, and 3 shoot-out losses: 3 * 6 + 2 * 4 + 3
      // = 29.
      const int64_t wins = row.homeWins + row.awayWins - row.pkWins;
      EXPECT_EQ(row.points, 3 * wins + 2 * row.pkWins + row.pkLosses) << row.name;
    }
  }
}

TEST_F(ShootOutSeasons, TheFixturesOf2026_27RunOverTwoYearsAndNoneCounts) {
  // Today is put at the end of 2027, the year the fixtures end, so a match that does not count
  // cannot owe it to lying in the future.
  platform.SetToday({2027, 12, 31});
  const CSeasonData store = Load({2026, true});
  const int j1 = 0;
  EXPECT_EQ(store.GetTeamCount(j1), 20);
  int fixtures = 0, undated = 0, in2027 = 0;
  const CountingDate date = store.GetCountingDate();
  for (int s = 0; s < store.GetMatchSlotCount(j1); ++s) {
    const MatchRecord m = store.GetMatchAt(j1, s);
    if (m.homeTeam.empty()) continue;
    ++fixtures;
    EXPECT_FALSE(date.Counts(m));
    // Month 0 marks a fixture whose day is not fixed yet.
    undated += m.month == 0 ? 1 : 0;
    in2027 += date.DayOf(m).year == 2027 ? 1 : 0;
  }
  // Twenty clubs, each at home to the 19 others: 20 * 19 = 380.
  EXPECT_EQ(fixtures, 380);
  EXPECT_EQ(undated, 1);
  EXPECT_GT(in2027, 100);
  // Round 0 means that no round has been counted.
  EXPECT_EQ(store.GetAsOfCount(j1).stand.roundNo, 0);
  EXPECT_EQ(store.GetSpan().first, (LocalDate{2026, 8, 7}));
  EXPECT_EQ(store.GetSpan().last.year, 2027);
}

}  // namespace
