// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped season files, loaded with the store: the shape of the 2001 season, every
// club name resolved, and the final tables the public record gives.
#include <gtest/gtest.h>

#include <string>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"

namespace {

using testtext::Sjis;

const std::string kRepo = KELVORA_SOURCE_DIR;
const std::string kTotoSample = kRepo + "/examples/toto-sample";

struct ShippedSeason : ::testing::Test {
  RecordingPlatform platform{{2001, 12, 31}};
  CMessageWnd reporter;
};

int PlayedMatches(const CSeasonData& store, int comp) {
  int played = 0;
  for (int slot = 0; slot < store.GetMatchSlotCount(comp); ++slot) {
    if (store.GetCountingDate().Counts(store.GetMatchAt(comp, slot))) ++played;
  }
  return played;
}

TEST_F(ShippedSeason, HasTheShapeOfTheSeason) {
  const CSeasonData store(&reporter, kRepo);
  EXPECT_TRUE(platform.messages.empty());
  struct Shape {
    int comp, teams, rounds, played;
  };
  for (const Shape& s :
       {Shape{kJ1First, 16, 15, 120}, Shape{kJ1Second, 16, 15, 120}, Shape{kJ2, 12, 44, 264}}) {
    SCOPED_TRACE(s.comp);
    EXPECT_EQ(store.GetTeamCount(s.comp), s.teams);
    EXPECT_EQ(store.GetRoundCount(s.comp), s.rounds);
    EXPECT_EQ(PlayedMatches(store, s.comp), s.played);
  }
  EXPECT_EQ(store.GetTotoRoundCount(), 0);
}

TEST_F(ShippedSeason, EveryMatchIsCompleteAndNamesItsOwnClubs) {
  const CSeasonData store(&reporter, kRepo);
  for (int comp : {kJ1First, kJ1Second, kJ2}) {
    const int teamList = comp == kJ2 ? kJ2 : kJ1First;  // both J1 stages resolve in the 1st
    for (int slot = 0; slot < store.GetMatchSlotCount(comp); ++slot) {
      const MatchRecord m = store.GetMatchAt(comp, slot);
      SCOPED_TRACE(testing::Message() << "comp " << comp << " slot " << slot);
      // A name missing from the list would resolve to the first club by fallback.
      ASSERT_GE(m.homeId, 1);
      ASSERT_GE(m.awayId, 1);
      EXPECT_EQ(store.GetTeam(teamList, m.homeId - 1).name, m.homeTeam);
      EXPECT_EQ(store.GetTeam(teamList, m.awayId - 1).name, m.awayTeam);
      EXPECT_NE(m.homeId, m.awayId);
      EXPECT_EQ(m.roundNo, slot / store.GetMatchesPerRound(comp) + 1);
      EXPECT_EQ(m.league, comp == kJ2 ? 2 : 1);
      EXPECT_FALSE(m.weekday.empty());
      EXPECT_FALSE(m.stadium.empty());
      EXPECT_GT(m.hour, 0);
      EXPECT_GT(m.attendance, 0);
      EXPECT_GE(m.minutes, 90);
      EXPECT_LE(m.minutes, 120);
    }
  }
  for (int i = 0; i < store.GetTeamCount(kJ1First); ++i) {
    const TeamRecord first = store.GetTeam(kJ1First, i);
    const TeamRecord second = store.GetTeam(kJ1Second, i);
    EXPECT_EQ(first.id, i + 1);
    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(second.name, first.name);
    EXPECT_EQ(second.homeGround, first.homeGround);
  }
}

TEST_F(ShippedSeason, FinalTablesAreThoseOfTheRecord) {
  const CSeasonData store(&reporter, kRepo);
  struct Place {
    int comp, position;
    const char* club;
    int points;
  };
  // 市原 and 名古屋 are level on points and goal difference; 市原 scored more.
  for (const Place& p :
       {Place{kJ1First, 0, "磐田", 36}, Place{kJ1First, 1, "市原", 27},
        Place{kJ1First, 2, "名古屋", 27}, Place{kJ1First, 15, "東京Ｖ", 10},
        Place{kJ1Second, 0, "鹿島", 36}, Place{kJ1Second, 1, "磐田", 35}, Place{kJ2, 0, "京都", 84},
        Place{kJ2, 1, "仙台", 83}, Place{kJ2, 2, "山形", 80}}) {
    SCOPED_TRACE(p.club);
    const int teams = store.GetTeamCount(p.comp);
    const int lastTable = (store.GetRoundCount(p.comp) - 1) * teams;
    const StandingRow row = store.GetStandingRow(p.comp, lastTable + p.position);
    EXPECT_EQ(row.name, Sjis(p.club));
    EXPECT_EQ(row.points, p.points);
    EXPECT_EQ(row.rank, p.position + 1);
    EXPECT_EQ(row.played, store.GetRoundCount(p.comp));
  }
  // The 1st-stage champion: 13 wins (four of them by V-goal), 1 draw, 1 loss.
  const StandingRow iwata = store.GetStandingRow(kJ1First, 14 * 16);
  EXPECT_EQ(iwata.homeWins + iwata.awayWins, 13);
  EXPECT_EQ(iwata.homeDraws + iwata.awayDraws, 1);
  EXPECT_EQ(iwata.homeLosses + iwata.awayLosses, 1);
}

TEST_F(ShippedSeason, CarriesTheDetailsOfThePublicRecords) {
  const CSeasonData store(&reporter, kRepo);
  // The opening match at 東京スタジアム, won by a V-goal in the 111th minute.
  const MatchRecord opening = store.GetMatch(kJ1First, 0, 5);
  EXPECT_EQ(opening.homeTeam, Sjis("Ｆ東京"));
  EXPECT_EQ(opening.awayTeam, Sjis("東京Ｖ"));
  EXPECT_EQ(opening.weekday, Sjis("土"));
  EXPECT_EQ(opening.attendance, 44030);
  EXPECT_EQ(opening.weather, Sjis("曇"));
  EXPECT_EQ(opening.referee, Sjis("小幡真一郎"));
  EXPECT_EQ(opening.minutes, 111);
  // Round 10 keeps its match played on 11 July in its own block.
  const MatchRecord late = store.GetMatch(kJ1First, 9, 7);
  EXPECT_EQ(late.homeTeam, Sjis("名古屋"));
  EXPECT_EQ(late.month, 7);
  EXPECT_EQ(late.day, 11);
  // A draw after extra time always lasted 120 minutes.
  const MatchRecord draw = store.GetMatch(kJ1First, 2, 1);
  EXPECT_EQ(draw.homeGoals, draw.awayGoals);
  EXPECT_EQ(draw.minutes, 120);
  EXPECT_EQ(store.GetTeam(kJ2, 9).homeGround, Sjis("西京極"));
}

TEST_F(ShippedSeason, TotoSampleJoinsEveryDesignatedMatch) {
  const CSeasonData store(&reporter, kTotoSample);
  EXPECT_TRUE(platform.messages.empty());
  // The sample says so; the shipped season's toto file is real (and empty).
  EXPECT_TRUE(testtext::Utf8(store.GetTotoSampleNote()).starts_with("これは見本です"));
  EXPECT_EQ(CSeasonData(&reporter, kRepo).GetTotoSampleNote(), "");
  ASSERT_EQ(store.GetTotoRoundCount(), 6);
  for (int r = 0; r < store.GetTotoRoundCount(); ++r) {
    const TotoRound round = store.GetTotoRound(r);
    SCOPED_TRACE(round.totoRound);
    EXPECT_EQ(round.totoRound, r + 1);
    EXPECT_GT(round.totalUnits, 0);
    EXPECT_EQ(round.homeWinCount + round.drawCount + round.awayWinCount, 13);
    for (int k = 0; k < 13; ++k) {
      const TotoMatch match = store.GetTotoMatch(r * 13 + k);
      EXPECT_EQ(match.totoNo, k + 1);
      EXPECT_FALSE(match.homeTeam.empty());
      EXPECT_EQ(match.homeVotes + match.drawVotes + match.awayVotes, round.totalUnits);
    }
  }
}

}  // namespace
