// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped files of the seasons other than 2001, loaded through the library: the
// shape of each season, every club name resolved, and the tables the record gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "season/AnnualTable.h"
#include "season/Championship.h"
#include "season/ExtraTime.h"
#include "season/MessageWnd.h"
#include "season/SeasonLibrary.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "views/CupRows.h"
#include "views/SeasonTables.h"

namespace {

using testtext::Sjis;
using testtext::Utf8;

// Gets each season by year from one CSeasonLibrary rooted at the source folder and checks it from
// its match slots up to the tables built on it. Matches and standing rows both lie round by round,
// so the table after the last round starts at (rounds - 1) * teams. The later tests hand the same
// stores to the year table, grid and cup functions. The clock stands at the end of 2026, after all
// of these seasons, and reporter is declared before library because library is built with its
// address.
struct ShippedSeasons : ::testing::Test {
  RecordingPlatform platform{{2026, 12, 31}};
  CMessageWnd reporter;
  CSeasonLibrary library{&reporter, KELVORA_SOURCE_DIR};
};

// The J1 numbers hold for each of the two stages. j2Played is kept apart from j2Rounds because an
// odd number of clubs leaves one resting each round: the 11 clubs of 2000 meet their 10 opponents
// four times, 40 matches in 44 rounds.
struct Shape {
  int year, j1Teams, j1Rounds, j2Teams, j2Rounds, j2Played;
};

TEST_F(ShippedSeasons, EverySeasonHasItsShapeAndResolvesEveryClub) {
  for (const Shape& s : {Shape{1999, 16, 15, 10, 36, 36}, Shape{2000, 16, 15, 11, 44, 40},
                         Shape{2002, 16, 15, 12, 44, 44}, Shape{2003, 16, 15, 12, 44, 44},
                         Shape{2004, 16, 15, 12, 44, 44}, Shape{2015, 18, 17, 22, 42, 42},
                         Shape{2016, 18, 17, 22, 42, 42}}) {
    SCOPED_TRACE(s.year);
    const CSeasonData* store = library.Get(s.year);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetYear(), s.year);
    EXPECT_TRUE(store->GetReadFailures().empty());
    for (int comp : {kJ1First, kJ1Second, kJ2}) {
      const bool j2 = comp == kJ2;
      EXPECT_EQ(store->GetTeamCount(comp), j2 ? s.j2Teams : s.j1Teams);
      EXPECT_EQ(store->GetRoundCount(comp), j2 ? s.j2Rounds : s.j1Rounds);
      // The division rounds down on purpose: 11 clubs make 5 matches a round, and the resting club
      // has no slot.
      EXPECT_EQ(store->GetMatchesPerRound(comp), (j2 ? s.j2Teams : s.j1Teams) / 2);
      // Ids of both J1 stages point into the 1st stage's team list.
      const int teamList = j2 ? kJ2 : kJ1First;
      for (int slot = 0; slot < store->GetMatchSlotCount(comp); ++slot) {
        const MatchRecord m = store->GetMatchAt(comp, slot);
        ASSERT_TRUE(store->GetCountingDate().Counts(m)) << slot;
        // Ids count from 1 and list indexes from 0. Comparing names instead of ids also catches a
        // club that resolved to the wrong entry.
        ASSERT_EQ(store->GetTeam(teamList, m.homeId - 1).name, m.homeTeam) << slot;
        ASSERT_EQ(store->GetTeam(teamList, m.awayId - 1).name, m.awayTeam) << slot;
        // Slots fill one round after another: with 8 matches a round, slot 17 belongs to round 17
        // / 8 + 1 = 3.
        ASSERT_EQ(m.roundNo, slot / store->GetMatchesPerRound(comp) + 1) << slot;
      }
      // After the last round every club has played its matches, a rest round aside.
      const int teams = store->GetTeamCount(comp);
      // Each round has one block of rows, a row per club. For J2 in 2000 that is (44 - 1) * 11 =
      // 473, so the final table is rows 473 to 483.
      const int last = (store->GetRoundCount(comp) - 1) * teams;
      for (int k = 0; k < teams; ++k) {
        const StandingRow row = store->GetStandingRow(comp, last + k);
        EXPECT_EQ(row.played, j2 ? s.j2Played : s.j1Rounds) << k;
        EXPECT_EQ(row.roundNo, store->GetRoundCount(comp)) << k;
      }
    }
    EXPECT_EQ(store->GetTotoRoundCount(), 0);
  }
  // Checked once after the loop, so a message from loading any of the seasons fails the test.
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ShippedSeasons, StageWinnersAndJ2LeadersAreThoseOfTheRecord) {
  struct Winner {
    int year, comp;
    const char* club;
  };
  for (const Winner& w : {Winner{1999, kJ1First, "磐田"},    Winner{1999, kJ1Second, "清水"},
                          Winner{1999, kJ2, "川崎Ｆ"},       Winner{2000, kJ1First, "横浜FM"},
                          Winner{2000, kJ1Second, "鹿島"},   Winner{2000, kJ2, "札幌"},
                          Winner{2002, kJ1First, "磐田"},    Winner{2002, kJ1Second, "磐田"},
                          Winner{2002, kJ2, "大分"},         Winner{2003, kJ1First, "横浜FM"},
                          Winner{2003, kJ1Second, "横浜FM"}, Winner{2003, kJ2, "新潟"},
                          Winner{2004, kJ1First, "横浜FM"},  Winner{2004, kJ1Second, "浦和"},
                          Winner{2004, kJ2, "川崎Ｆ"},       Winner{2015, kJ1First, "浦和"},
                          Winner{2015, kJ1Second, "広島"},   Winner{2015, kJ2, "大宮"},
                          Winner{2016, kJ1First, "鹿島"},    Winner{2016, kJ1Second, "浦和"},
                          Winner{2016, kJ2, "札幌"}}) {
    SCOPED_TRACE(testing::Message() << w.year << " " << w.comp);
    const CSeasonData* store = library.Get(w.year);
    // Index of the leader's row in the final table, for a J1 stage of 1999 (15 - 1) * 16 = 224.
    const int last = (store->GetRoundCount(w.comp) - 1) * store->GetTeamCount(w.comp);
    const StandingRow first = store->GetStandingRow(w.comp, last);
    EXPECT_EQ(first.name, Sjis(w.club));
    EXPECT_EQ(first.rank, 1);
    EXPECT_EQ(store->GetStandingRow(w.comp, last + 1).rank, 2);  // no tie at the top
  }
  const CSeasonData* s2004 = library.Get(2004);
  // Row 43 * 12 = 516 is the leader after round 44 of a 12-club league.
  EXPECT_EQ(s2004->GetStandingRow(kJ2, 43 * 12).points, 105);
  // Row 16 * 18 = 288 opens the table after round 17. The 41 points without a loss fit 12 wins and
  // 5 draws, 36 + 5.
  const StandingRow urawa = library.Get(2015)->GetStandingRow(kJ1First, 16 * 18);
  EXPECT_EQ(urawa.points, 41);
  EXPECT_EQ(urawa.homeLosses + urawa.awayLosses, 0);
}

// Judges by the recorded minutes alone, for the 1st stage of J1 in 1999 and for J2 in 2003.
TEST_F(ShippedSeasons, ExtraTimeWinsAreWorthTwoPointsWhereTheSeasonPlayedIt) {
  // 1999 J1 went to V-goal extra time; 2003 had none, so every match lasted 90 minutes.
  int extraTime1999 = 0;
  const CSeasonData* s1999 = library.Get(1999);
  for (int slot = 0; slot < s1999->GetMatchSlotCount(kJ1First); ++slot) {
    // Counts the matches that ran the full 120 minutes; one ended earlier by a V-goal is not among
    // them.
    if (s1999->GetMatchAt(kJ1First, slot).minutes == 120) ++extraTime1999;
  }
  EXPECT_EQ(extraTime1999, 23);
  const CSeasonData* s2003 = library.Get(2003);
  for (int slot = 0; slot < s2003->GetMatchSlotCount(kJ2); ++slot) {
    ASSERT_EQ(s2003->GetMatchAt(kJ2, slot).minutes, 90) << slot;
  }
}

TEST_F(ShippedSeasons, ExtraTimeIsTheLeaguesOwnInEachSeason) {
  // J1 played a V-goal extra time up to 2002, J2 up to 2001.
  for (const int year : {1999, 2000, 2001, 2002, 2003, 2004, 2015, 2016}) {
    SCOPED_TRACE(year);
    const CSeasonData* store = library.Get(year);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(HasExtraTime(*store, kJ1First), year <= 2002);
    EXPECT_EQ(HasExtraTime(*store, kJ1Second), year <= 2002);
    EXPECT_EQ(HasExtraTime(*store, kJ2), year <= 2001);
    // The year table has its うちV勝 column only where J1 had extra time.
    const auto table = MakeAnnualTable(store);
    std::vector<std::string> titles;
    for (const ListColumn& column : table->Columns()) titles.push_back(column.title);
    // Counting the title, not just searching for it, also fails on a column added twice.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "うちV勝"), year <= 2002 ? 1 : 0);
    EXPECT_EQ(titles.size(), year <= 2002 ? 14u : 13u);
    EXPECT_EQ(titles.back(), "記録");  // the marks stay last
  }
}

// The expected lines are the matches a club plays divided by its opponents: 44 / 11 = 4 for 12
// clubs, 42 / 21 = 2 for 22, 17 / 17 = 1 for a J1 stage of 2016, and 40 / 10 = 4 for the 11 clubs
// of 2000.
TEST_F(ShippedSeasons, GridRowsHaveALineForEachMeetingOfAPairing) {
  struct Grid {
    int year, comp, lines;
  };
  for (const Grid& g :
       {Grid{2001, kJ1First, 1}, Grid{2001, kJ2, 4}, Grid{1999, kJ2, 4}, Grid{2000, kJ2, 4},
        Grid{2004, kJ2, 4}, Grid{2015, kJ2, 2}, Grid{2016, kJ2, 2}, Grid{2016, kJ1Second, 1}}) {
    SCOPED_TRACE(testing::Message() << g.year << " " << g.comp);
    const auto grid = MakeGridTable(library.Get(g.year), g.comp);
    EXPECT_EQ(grid->LinesPerRow(), g.lines);
    EXPECT_EQ(grid->Columns()[1].widthChars, 6);  // one result a line, whatever the meetings
  }
}

TEST_F(ShippedSeasons, EverySeasonsCupFileAndItsChampion) {
  // matches maps a competition's name to its number of matches. The whole map is compared, so a
  // competition too many or a misspelt one fails as surely as a wrong count.
  struct Cups {
    int year;
    std::map<std::string, int> matches;
    const char* champion;  // 年間王者: the championship's winner, or that of both stages
  };
  const Cups seasons[] = {
      {1999,
       {{"チャンピオンシップ", 2},
        {"ＹＮＣ", 49},
        {"ゼロックススーパーカップ", 1},
        {"オールスター", 1},
        {"ドリームマッチ", 1}},
       "磐田"},
      {2000,
       {{"チャンピオンシップ", 2},
        {"ＹＮＣ", 51},
        {"ゼロックススーパーカップ", 1},
        {"オールスター", 1},
        {"ドリームマッチ", 1}},
       "鹿島"},
      // One club won both stages: no championship was played, and it was the champion.
      {2002, {{"ＹＮＣ", 55}, {"ゼロックススーパーカップ", 1}, {"オールスター", 1}}, "磐田"},
      {2003, {{"ＹＮＣ", 49}, {"ゼロックススーパーカップ", 1}, {"オールスター", 1}}, "横浜FM"},
      {2004,
       {{"チャンピオンシップ", 2},
        {"ＹＮＣ", 55},
        {"ゼロックススーパーカップ", 1},
        {"オールスター", 1}},
       "横浜FM"},
      // A semi-final, then the final over two legs; 2016's went to 鹿島 on away goals.
      {2015, {{"チャンピオンシップ", 3}, {"ＹＮＣ", 55}, {"ゼロックススーパーカップ", 1}}, "広島"},
      {2016, {{"チャンピオンシップ", 3}, {"ＹＮＣ", 55}, {"ゼロックススーパーカップ", 1}}, "鹿島"},
  };
  for (const Cups& c : seasons) {
    SCOPED_TRACE(c.year);
    const CSeasonData* store = library.Get(c.year);
    ASSERT_TRUE(store->IsLoaded(DataFile::kCup));
    std::map<std::string, int> matches;
    for (int k = 0; k < store->GetCupMatchCount(); ++k) {
      // The names are converted to UTF-8 to match the literals used as keys above.
      ++matches[Utf8(store->GetCupMatch(k).competition)];
    }
    EXPECT_EQ(matches, c.matches);
    EXPECT_EQ(MakeCupTable(store)->RowCount(), store->GetCupMatchCount());
    const std::optional<std::string> champion =
        c.champion ? std::optional(Sjis(c.champion)) : std::nullopt;
    // Taken from the expected list, not from the store, so HasChampionship is tested against an
    // independent answer.
    const bool played = c.matches.count("チャンピオンシップ") > 0;
    EXPECT_EQ(HasChampionship(*store), played);
    // The winner is empty when no championship was played, even though the season still has a
    // champion: 2002 gives nullopt here while 磐田 carries the champion mark below.
    EXPECT_EQ(ChampionshipWinner(*store), played ? champion : std::nullopt);
    for (const AnnualRow& row : AnnualStandings(*store)) {
      // Checked in both directions: the champion's row must have the mark and no other row may
      // have it.
      EXPECT_EQ((row.marks & kChampion) != 0, row.total.name == champion) << Utf8(row.total.name);
      // Without a championship the champion is the winner of both stages.
      if (!played && row.total.name == champion) {
        // The mask keeps just the two stage bits, so other marks on the row do not disturb the
        // comparison, and a single stage win is not enough.
        EXPECT_EQ(row.marks & (kFirstStageWinner | kSecondStageWinner),
                  kFirstStageWinner | kSecondStageWinner);
      }
    }
  }
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
