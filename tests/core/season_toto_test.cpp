// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "season/TotoFile.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"
#include "support/SeasonStoreTest.h"

namespace {

using namespace fixture;

struct TotoTest : SeasonStoreTest {
  // The mini season writes a toto file of its own, so the text of the test has to be written after
  // it and before loading.
  CSeasonData LoadWithToto(const std::string& toto) {
    WriteMiniSeason(base);
    base.WriteData("Toto.txt", toto);
    return Load();
  }
};

// The three matches give the marks 1, 0 and 2 for a home win, a draw and an away win, one of each.
// The third comes from the J2 list, the other two from J1.
TEST_F(TotoTest, JoinsDesignatedMatchesOfBothListsAndCountsTheResults) {
  WriteMiniSeason(base);
  const CSeasonData store(&reporter, base.Path());
  ASSERT_EQ(store.GetTotoRoundCount(), 1);
  const TotoRound round = store.GetTotoRound(0);
  EXPECT_EQ(round.totoRound, 1);
  EXPECT_EQ(round.totalUnits, 12000);
  EXPECT_EQ(round.totalSlips, 6000);
  EXPECT_EQ(round.prize1Amount, 1000000);
  EXPECT_EQ(round.prize3Amount, 1000);
  EXPECT_EQ(round.homeWinCount, 1);
  EXPECT_EQ(round.drawCount, 1);
  EXPECT_EQ(round.awayWinCount, 1);
  EXPECT_EQ(round.resultSum, 3);

  const struct {
    std::string home, away;
    int homeGoals, awayGoals, result, homeRate, drawRate, awayRate;
  } cases[] = {
      {kKashima, kIwata, 2, 1, 1, 2500, 3333, 4166},
      {kUrawa, kYokohama, 1, 1, 0, 0, 0, 0},  // 1 vote of 12000 units
      {kSapporo, kSendai, 0, 3, 2, 0, 500, 9500},
  };
  // The records of the first toto round start at 0, so the record index is one less than the toto
  // number here.
  for (int k = 0; k < 3; ++k) {
    const TotoMatch m = store.GetTotoMatch(k);
    SCOPED_TRACE(k);
    EXPECT_EQ(m.totoRound, 1);
    EXPECT_EQ(m.totoNo, k + 1);
    EXPECT_EQ(m.homeTeam, cases[k].home);
    EXPECT_EQ(m.awayTeam, cases[k].away);
    EXPECT_EQ(m.stadium, kNational);
    EXPECT_EQ(m.homeGoals, cases[k].homeGoals);
    EXPECT_EQ(m.awayGoals, cases[k].awayGoals);
    EXPECT_EQ(m.result, cases[k].result);
    EXPECT_EQ((std::vector<int>{m.homeRate, m.drawRate, m.awayRate}),
              (std::vector<int>{cases[k].homeRate, cases[k].drawRate, cases[k].awayRate}));
    EXPECT_EQ(m.prediction, 0);
  }
  EXPECT_EQ(store.GetTotoMatch(3).totoNo, 0);  // the round's unused records stay empty
}

// The rate is votes * 10000 / units with the fraction cut off towards zero: 1 of 3 gives 3333 and
// -1 of 3 gives -3333. No units give 0 instead of a division by zero, more votes than units may
// pass 10000, and a result too large for int stops at 2147483647.
TEST_F(TotoTest, VoteRatesInHundredthsOfAPercent) {
  const struct {
    int votes, units, rate;
  } cases[] = {{3000, 12000, 2500},
               {1, 3, 3333},
               {0, 12000, 0},
               {0, 0, 0},
               {5, 0, 0},
               {7, 2, 35000},
               {2147483647, 1, 2147483647},
               {-1, 3, -3333}};
  for (const auto& c : cases)
    EXPECT_EQ(VoteRate(c.votes, c.units), c.rate) << c.votes << "/" << c.units;
}

TEST_F(TotoTest, UnsoldRoundsCountNoDrawsAndCommentsLeaveNoGap) {
  // The header has toto round 0, J1 round 3 and no units sold. The comment and the blank line
  // between the two match lines must not take a record.
  const CSeasonData store =
      LoadWithToto(CrLf({"// toto", "[*]", "0;3;0;0;", "0;5;0;0;", "// between", "", "2;0;0;0;"}));
  const TotoRound round = store.GetTotoRound(0);
  // Joined to the first match of J1 round 3 (toto round 0, number 0), not played
  // yet: 0-0 gets the mark 0 but is no draw without sales.
  const TotoMatch unplayed = store.GetTotoMatch(0);
  EXPECT_EQ(unplayed.homeTeam, kKashima);
  EXPECT_EQ(unplayed.awayTeam, kUrawa);
  EXPECT_EQ(unplayed.result, 0);
  // The votes are kept as read, while the rate is 0 because there are no units to divide by.
  EXPECT_EQ(unplayed.homeVotes, 5);
  EXPECT_EQ(unplayed.homeRate, 0);
  EXPECT_EQ(round.drawCount, 0);
  EXPECT_EQ(round.resultSum, 0);
  // The second match line lands in record 1 directly behind the first.
  EXPECT_EQ(store.GetTotoMatch(1).totoNo, 2);
}

// The round numbers 99, -2147483648 and 2147483647 have no block in the lists. They must neither
// join a match nor lead to an index outside the list.
TEST_F(TotoTest, RoundNumbersOutsideTheListsSearchNothing) {
  const CSeasonData store = LoadWithToto(CrLf(
      {"[*]", "1;0;99;100;", "1;10;20;30;", "[*]", "1;-2147483648;2147483647;100;", "3;1;1;1;"}));
  ASSERT_EQ(store.GetTotoRoundCount(), 2);
  // Each toto round owns 13 records, so these are the first ones of the two blocks.
  for (int index : {0, 13}) {
    const TotoMatch m = store.GetTotoMatch(index);
    EXPECT_EQ(m.homeTeam, "");
    EXPECT_EQ(m.result, 0);
    EXPECT_EQ(m.totoRound, 1);
  }
  // 30 of 100 units make 3000.
  EXPECT_EQ(store.GetTotoMatch(0).awayRate, 3000);  // votes and rates are still read
  // Without a joined match there is no result to count, although the round was sold.
  EXPECT_EQ(store.GetTotoRound(0).homeWinCount + store.GetTotoRound(1).awayWinCount, 0);
}

TEST_F(TotoTest, ABlockKeepsOnlyThirteenMatchLines) {
  std::vector<std::string> lines = {"[*]", "5;0;0;100;"};
  // Two lines more than a round can hold; numbers 14 and 15 must not spill into the records of the
  // next block.
  for (int k = 1; k <= 15; ++k) lines.push_back(std::to_string(k) + ";1;1;1;");
  lines.insert(lines.end(), {"[*]", "6;0;0;100;", "no fields", "2;1;1;1;"});
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  const CSeasonData store = LoadWithToto(file);
  ASSERT_EQ(store.GetTotoRoundCount(), 2);
  EXPECT_EQ(store.GetTotoMatch(12).totoNo, 13);
  // Record 13 is the first of the second block, so the line without fields moves number 2 on to
  // record 14.
  EXPECT_EQ(store.GetTotoMatch(13).totoNo, 0);  // a line without fields takes a place
  EXPECT_EQ(store.GetTotoMatch(13).totoRound, 0);
  EXPECT_EQ(store.GetTotoMatch(14).totoNo, 2);
  EXPECT_EQ(store.GetTotoMatch(14).totoRound, 6);
}

// Only a "SAMPLE" data line before the first block marks the file; the rounds read as
// they would without it.
TEST_F(TotoTest, ASampleLineBeforeTheBlocksCarriesTheNote) {
  // The same block is used in every case, so the checks after loading also show that the line
  // around it changes no figure.
  const std::string rounds = CrLf({"[*]", "1;0;0;100;", "1;10;20;30;"});
  const struct {
    const char* name;
    std::string head;
    std::string note;
  } cases[] = {
      {"marked", CrLf({"// sample", "SAMPLE;made-up figures;"}), "made-up figures"},
      {"no marker", CrLf({"// SAMPLE;made-up figures;"}), ""},
      {"other data line", CrLf({"NOTE;text;"}), ""},
      {"marker without note", CrLf({"SAMPLE"}), ""},
      {"marker in a block", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty head stands for the case where the line comes after the block has begun; there it
    // must not set the note.
    const std::string tail = c.head.empty() ? CrLf({"SAMPLE;late;"}) : "";
    const CSeasonData store = LoadWithToto(c.head + rounds + tail);
    EXPECT_EQ(store.GetTotoSampleNote(), c.note);
    ASSERT_EQ(store.GetTotoRoundCount(), 1);
    // Holds for all cases: neither the marker nor another line in front may shift the header or
    // the first match line.
    EXPECT_EQ(store.GetTotoRound(0).totalUnits, 100);
    EXPECT_EQ(store.GetTotoMatch(0).awayVotes, 30);
  }
}

}  // namespace
