// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "season/Championship.h"
#include "season/CupFile.h"
#include "season/LineReader.h"
#include "support/TwoStageFixture.h"

namespace {

using namespace fixture;

// Feeds the parser from memory, so these tests need no folder or store.
std::vector<CupMatch> Parse(const std::string& bytes) { return ParseCupLines(SplitPieces(bytes)); }

TEST(CupFile, ReadsEveryBlocksMatchesWithTheirCompetition) {
  // A "[*]" line opens a block, the next line names its competition, and the lines after that are
  // matches. What stands before the first "[*]" is skipped, and so is the blank line between
  // matches, which leaves three matches from two blocks.
  const std::vector<CupMatch> cups =
      Parse(CrLf({"// note", "A;2;", "[*]", "Cup;2;", "R1;4;4;W;19;30;h;a;s;5422;1;2;0;0;0;0;0;",
                  "", "R1;4;5;W;19;0;x;y;s;100;2;1;1;1;0;0;0;", "[*]", "Final;1;",
                  "F;10;27;S;14;0;p;q;t;31019;0;0;1;0;0;1;3;"}));
  ASSERT_EQ(cups.size(), 3u);
  EXPECT_EQ(cups[0].competition, "Cup");
  EXPECT_EQ(cups[0].stage, "R1");
  // The fields go by position: stage, month, day, a letter this test does not check, hour, minute,
  // home, away, stadium, attendance, goals, the extra-time mark and goals, then penalties. Moving
  // one shifts all that follow.
  EXPECT_EQ((std::vector<int>{cups[0].month, cups[0].day, cups[0].hour, cups[0].minute,
                              cups[0].attendance, cups[0].homeGoals, cups[0].awayGoals}),
            (std::vector<int>{4, 4, 19, 30, 5422, 1, 2}));
  EXPECT_EQ(cups[0].homeTeam, "h");
  EXPECT_EQ(cups[0].stadium, "s");
  EXPECT_EQ((std::vector<int>{cups[1].extraTime, cups[1].homeExtraGoals, cups[1].awayExtraGoals}),
            (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(cups[2].competition, "Final");
  EXPECT_EQ((std::vector<int>{cups[2].homePenalties, cups[2].awayPenalties}),
            (std::vector<int>{1, 3}));
}

TEST(CupFile, BadLinesKeepTheirDefaultsAndCapacitiesHold) {
  // A header-only block, a short line, a line without ";" and text past the last one.
  const std::vector<CupMatch> cups =
      Parse(CrLf({"[*]", "Empty;0;", "[*]", "", "[*]", "Short;", "R;4;", "no fields", "R;5;6"}));
  // All three matches come from the "Short" block; the two blocks before it add none. A malformed
  // line still takes its place in the list, so cups[1] is "no fields" with an empty stage.
  ASSERT_EQ(cups.size(), 3u);
  EXPECT_EQ(cups[0].competition, "Short");
  EXPECT_EQ(cups[0].month, 4);
  EXPECT_EQ(cups[0].homeTeam, "");
  EXPECT_EQ(cups[1].stage, "");
  EXPECT_EQ((std::vector<int>{cups[2].month, cups[2].day}),
            (std::vector<int>{5, 0}));  // "6" has no ";"
  std::string many;
  // Each block holds one match, so the number of matches read equals the number of blocks kept.
  // Blocks past the limit are dropped without an error.
  for (int block = 0; block < kMaxCupBlocks + 5; ++block) many += "[*]\nB;\nR;1;1;\n";
  EXPECT_EQ(Parse(many).size(), static_cast<std::size_t>(kMaxCupBlocks));
  std::string crowded = "[*]\nB;\n";
  // The same for a single block: the five matches beyond the limit are left out, and those before
  // them stay.
  for (int k = 0; k < kMaxCupMatches + 5; ++k) crowded += "R;1;1;\n";
  EXPECT_EQ(Parse(crowded).size(), static_cast<std::size_t>(kMaxCupMatches));
}

using CupStoreTest = TwoStageSeasonTest;

TEST_F(CupStoreTest, TheStoreHandsOutTheCupMatchesAndTheirPlayedState) {
  CSeasonData store = Load();
  ASSERT_EQ(store.GetCupMatchCount(), 3);
  EXPECT_EQ(store.GetCupMatch(0).competition, kChampionshipName);
  EXPECT_EQ(store.GetCupMatch(2).homeTeam, kIwata);
  EXPECT_EQ(store.GetCupMatch(3).homeTeam, "");  // out of range: an empty record
  const CupMatch final = store.GetCupMatch(2);
  // Reached includes the day itself: the match of 27 October is not reached on the 26th and is
  // reached on the 27th.
  store.SetAsOf(MonthDay{10, 26});
  EXPECT_FALSE(store.GetCountingDate().Reached(final.month, final.day));
  store.SetAsOf(MonthDay{10, 27});
  EXPECT_TRUE(store.GetCountingDate().Reached(final.month, final.day));
}

TEST_F(CupStoreTest, TheChampionIsKnownOnceTheLastLegIsPlayed) {
  CSeasonData store = Load();
  EXPECT_EQ(ChampionshipWinner(store), kKashima);  // 1-1 and 1-0: 2-1 over both legs
  // The first leg alone names nobody, even though its result is already known.
  store.SetAsOf(MonthDay{12, 7});
  EXPECT_EQ(ChampionshipWinner(store), std::nullopt);
}

TEST_F(CupStoreTest, LevelLegsGoToTheLastShootOut) {
  // In the first text both clubs have one goal over the two legs, and the 5-4 shoot-out belongs to
  // the home side of the second leg. In the second text a single leg ends 2-2 without penalties.
  const std::string cups[] = {
      // 1-1, then 0-0 and 鹿島 win the shoot-out of the second leg.
      CrLf({"[*]", std::string(kChampionshipName) + ";",
            "1;12;1;S;15;0;" + kUrawa + ";" + kKashima + ";s;1;1;1;0;0;0;0;0;",
            "2;12;8;S;15;0;" + kKashima + ";" + kUrawa + ";s;1;0;0;1;0;0;5;4;"}),
      // Level with no shoot-out: nobody.
      CrLf({"[*]", std::string(kChampionshipName) + ";",
            "1;12;1;S;15;0;" + kUrawa + ";" + kKashima + ";s;1;2;2;0;0;0;0;0;"})};
  // Each Load() after a WriteData builds a new store, so it reads the Cup.txt just written. The
  // last text is empty: without a championship block there is no winner, and that is no error.
  base.WriteData("Cup.txt", cups[0]);
  EXPECT_EQ(ChampionshipWinner(Load()), kKashima);
  base.WriteData("Cup.txt", cups[1]);
  EXPECT_EQ(ChampionshipWinner(Load()), std::nullopt);
  base.WriteData("Cup.txt", "");
  EXPECT_EQ(ChampionshipWinner(Load()), std::nullopt);
}

// A match of the championship block: day in December, home, away, goals, penalties.
std::string Leg(int day, const std::string& home, const std::string& away, int homeGoals,
                int awayGoals, int homePenalties = 0, int awayPenalties = 0) {
  return "S;12;" + std::to_string(day) + ";S;15;0;" + home + ";" + away + ";s;1;" +
         std::to_string(homeGoals) + ";" + std::to_string(awayGoals) + ";0;0;0;" +
         std::to_string(homePenalties) + ";" + std::to_string(awayPenalties) + ";";
}

TEST_F(CupStoreTest, TheFinalAfterASemiFinalDecidesOnGoalsThenShootOutThenAwayGoals) {
  // Traces: in the first case 鹿島 win the final 1-0 over two legs, where counting the semi-final
  // would put 浦和 ahead with 5. In the second it is 2-2, with two away goals for 鹿島 against one. In
  // the third it is 3-3 with one away goal each, so the 4-2 shoot-out decides. In the last, 浦和
  // never play away, so 鹿島's away goal does not break the 1-1.
  const struct {
    const char* what;
    std::vector<std::string> matches;
    std::optional<std::string> champion;
  } cases[] = {
      {"the semi-final's goals do not count",
       {Leg(1, kUrawa, kIwata, 5, 0), Leg(4, kKashima, kUrawa, 1, 0),
        Leg(8, kUrawa, kKashima, 0, 0)},
       kKashima},
      {"level on goals, more away goals",
       {Leg(1, kIwata, kKashima, 0, 1), Leg(4, kKashima, kUrawa, 0, 1),
        Leg(8, kUrawa, kKashima, 1, 2)},
       kKashima},
      {"level on goals and away goals, the shoot-out",
       {Leg(4, kKashima, kUrawa, 2, 1), Leg(8, kUrawa, kKashima, 2, 1, 2, 4)},
       kKashima},
      {"level on goals and away goals, no shoot-out",
       {Leg(1, kIwata, kUrawa, 0, 1), Leg(4, kKashima, kUrawa, 1, 1),
        Leg(8, kUrawa, kKashima, 1, 1)},
       std::nullopt},
      {"level, no shoot-out, the same club at home twice",
       {Leg(4, kUrawa, kKashima, 0, 1), Leg(8, kUrawa, kKashima, 1, 0)},
       std::nullopt},
  };
  // Replaces the whole cup file with one championship block, so no match of an earlier case is
  // left over.
  const auto write = [&](const std::vector<std::string>& matches) {
    std::string text = "[*]\r\n" + std::string(kChampionshipName) + ";\r\n";
    for (const std::string& match : matches) text += match + "\r\n";
    base.WriteData("Cup.txt", text);
  };
  for (const auto& c : cases) {
    write(c.matches);
    EXPECT_EQ(ChampionshipWinner(Load()), c.champion) << c.what;
  }
  // Nobody before the final's second leg has been played.
  write(cases[0].matches);
  // On 7 December 鹿島 lead 1-0 from the leg of the 4th, but the leg of the 8th is still open.
  CSeasonData store = Load();
  store.SetAsOf(MonthDay{12, 7});
  EXPECT_EQ(ChampionshipWinner(store), std::nullopt);
}

}  // namespace
