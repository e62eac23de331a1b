// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/Cp932Text.h"
#include "views/MatchRows.h"

using testtext::Sjis;

namespace {

// Builds match lists with known teams, scores and rounds, and checks what CMatchTable shows for
// them: cell text, row order after a sort, and the first scroll position. Slots go in round by
// round, and the table's second argument is the number of slots per round, so slot index divided
// by that number gives the round. Order() maps a shown row back to its slot, which lets the sort
// tests compare slot numbers.
MatchRecord Played(int round, const std::string& home, int homeGoals, int awayGoals) {
  MatchRecord match;
  match.roundNo = round;
  match.roundDone = 1;
  match.month = 4;
  match.day = 14;
  match.weekday = Sjis("土");
  match.hour = 19;
  match.minute = 0;
  match.homeTeam = home;
  match.awayTeam = Sjis("鹿島");
  match.stadium = Sjis("国立");
  match.homeGoals = homeGoals;
  match.awayGoals = awayGoals;
  match.minutes = 90;
  match.homeRank = 3;
  match.awayRank = 12;
  return match;
}

// Of `rounds` rounds, the first `done` have a counted match.
std::vector<bool> Counted(int rounds, int done) {
  // Index 0 stands for round 1, so with done = 5 indexes 0 to 4 are true and round 6 is the first
  // round without a counted match.
  std::vector<bool> counted(rounds);
  for (int r = 0; r < rounds; ++r) counted[r] = r < done;
  return counted;
}

// A competition of `rounds` rounds of `perRound` matches, the first `done` finished.
std::vector<MatchRecord> Season(int rounds, int perRound, int done) {
  std::vector<MatchRecord> slots;
  for (int r = 1; r <= rounds; ++r) {
    for (int i = 0; i < perRound; ++i) {
      // Team names repeat in every round, so a sort by home team meets ties that the round has to
      // settle.
      MatchRecord match = Played(r, "T" + std::to_string(i), 1, 0);
      match.roundDone = r <= done;
      // Zero minutes marks a match as not played, which blanks its goals, arrow and ranks.
      match.minutes = r <= done ? 90 : 0;
      slots.push_back(match);
    }
  }
  return slots;
}

// One expected cell. The change is a plain function pointer, so the lambdas in the list must not
// capture anything.
struct CellCase {
  const char* name;
  void (*change)(MatchRecord&);
  int column;
  std::string expected;
};

class MatchCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(MatchCellTest, CellText) {
  const CellCase& c = GetParam();
  MatchRecord match = Played(7, Sjis("浦和"), 2, 1);
  // The change must come before the table is built from the record; the unchanged record is round
  // 7, 2-1 at home.
  c.change(match);
  const CMatchTable table({match}, 8);
  EXPECT_EQ(table.Cell(0, c.column), c.expected);
}

void Keep(MatchRecord&) {}

// One-digit values are padded to two places, as in " 4", but the round is not. An unplayed match
// gives a single space instead of an empty string. The case names become test names, so they must
// be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchCellTest,
    ::testing::Values(
        CellCase{"Round", Keep, 0, "7"}, CellCase{"Month", Keep, 1, " 4"},
        CellCase{"Day", Keep, 2, "14"}, CellCase{"Weekday", Keep, 3, Sjis("土")},
        CellCase{"KickOff", [](MatchRecord& m) { m.hour = 15, m.minute = 5; }, 4, "15:05"},
        CellCase{"KickOffUndecided", [](MatchRecord& m) { m.hour = 0; }, 4, Sjis("未定")},
        CellCase{"HomeRank", Keep, 5, " 3"}, CellCase{"Home", Keep, 6, Sjis("浦和")},
        CellCase{"HomeGoals", Keep, 7, " 2"}, CellCase{"HomeWin", Keep, 8, "<="},
        CellCase{"AwayWin", [](MatchRecord& m) { m.homeGoals = 0, m.awayGoals = 3; }, 8, "  =>"},
        CellCase{"GoallessDraw", [](MatchRecord& m) { m.homeGoals = 0, m.awayGoals = 0; }, 8,
                 " =="},
        CellCase{"DrawGoals", [](MatchRecord& m) { m.homeGoals = 0, m.awayGoals = 0; }, 9, " 0"},
        CellCase{"Away", Keep, 10, Sjis("鹿島")}, CellCase{"AwayRank", Keep, 11, "12"},
        CellCase{"Stadium", Keep, 12, Sjis("国立")},
        CellCase{"UnplayedHomeGoals", [](MatchRecord& m) { m.minutes = 0; }, 7, " "},
        CellCase{"UnplayedArrow", [](MatchRecord& m) { m.minutes = 0; }, 8, " "},
        CellCase{"UnplayedAwayGoals", [](MatchRecord& m) { m.minutes = 0; }, 9, " "},
        CellCase{"UnplayedHomeRank", [](MatchRecord& m) { m.minutes = 0; }, 5, " "},
        CellCase{"UnplayedAwayRank", [](MatchRecord& m) { m.minutes = 0; }, 11, " "}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return info.param.name; });

TEST(MatchTableTest, RoundNumberOnlyOnFirstRowOfARoundUnlessSorted) {
  CMatchTable table(Season(3, 8, 3), 8);
  ASSERT_EQ(table.RowCount(), 24);
  // Row 8 opens round 2 and shows "2", while rows 9 to 15 show a space.
  for (int row = 0; row < 24; ++row)
    EXPECT_EQ(table.Cell(row, 0), row % 8 == 0 ? std::to_string(row / 8 + 1) : " ") << row;
  table.SortByColumn(12);
  // Sorting can separate the rows of a round, so every row then carries its number. The expected
  // round comes from the slot: slot 17 gives 17 / 8 + 1 = 3.
  for (int row = 0; row < 24; ++row)
    EXPECT_EQ(table.Cell(row, 0), std::to_string(table.Order()[row] / 8 + 1)) << row;
}

TEST(MatchTableTest, SortIsStableFoldedAndRepeatableAndOtherColumnsRestore) {
  std::vector<MatchRecord> slots = {Played(1, "b", 1, 0), Played(1, "A", 1, 0),
                                    Played(1, "a", 1, 0), Played(2, "a", 1, 0),
                                    Played(2, "b", 1, 0), Played(2, "A", 1, 0)};
  CMatchTable table(slots, 3);
  // Case is ignored and the round breaks ties: "A" and "a" of round 1 (slots 1, 2), those of round
  // 2 (3, 5), then "b" of rounds 1 and 2 (0, 4).
  const std::vector<int> expected = {1, 2, 3, 5, 0, 4};
  table.SortByColumn(6);
  EXPECT_EQ(table.Order(), expected);
  EXPECT_EQ(table.Cell(0, 6), "A");
  EXPECT_EQ(table.Cell(0, 0), "1");
  EXPECT_EQ(table.Cell(2, 0), "2");
  // A second sort on the same column must not reverse the order.
  table.SortByColumn(6);
  EXPECT_EQ(table.Order(), expected);
  for (int column : {0, 1, 5, 7, 8, 9, 11}) {
    // Sorting by team first gives the next call an order to undo; otherwise the slot order would
    // prove nothing.
    table.SortByColumn(6);
    table.SortByColumn(column);
    EXPECT_FALSE(table.IsSorted()) << column;
    EXPECT_EQ(table.Order(), (std::vector<int>{0, 1, 2, 3, 4, 5})) << column;
    EXPECT_EQ(table.Cell(0, 6), "b") << column;
    EXPECT_EQ(table.Cell(1, 0), " ") << column;
  }
}

TEST(MatchTableTest, SortsByAwayTeamAndStadiumThenRound) {
  std::vector<MatchRecord> slots = {Played(1, "x", 1, 0), Played(1, "y", 1, 0),
                                    Played(2, "x", 1, 0), Played(2, "y", 1, 0)};
  slots[0].awayTeam = "Q", slots[1].awayTeam = "P", slots[2].awayTeam = "P";
  slots[3].awayTeam = "Q";
  slots[0].stadium = "S2", slots[1].stadium = "S1", slots[2].stadium = "S2";
  slots[3].stadium = "S1";
  CMatchTable table(slots, 2);
  table.SortByColumn(10);
  // P was met in slots 1 and 2, Q in slots 0 and 3; within a name the earlier round leads.
  EXPECT_EQ(table.Order(), (std::vector<int>{1, 2, 0, 3}));
  table.SortByColumn(12);
  EXPECT_EQ(table.Order(), (std::vector<int>{1, 3, 0, 2}));
}

TEST(MatchTableTest, LongNamesKeepTheirRoundInTheKey) {
  // Names longer than a key: cut on a character boundary, the round still orders.
  std::string base;
  // Fifteen two-byte characters make 30 bytes, so the X and Y after them fall outside the key. If
  // they counted, or if the round were cut off, slot 0 would come first.
  for (int i = 0; i < 15; ++i) base += Sjis("浦");
  CMatchTable table({Played(2, base + "X", 1, 0), Played(1, base + "Y", 1, 0)}, 1);
  table.SortByColumn(6);
  EXPECT_EQ(table.Order(), (std::vector<int>{1, 0}));
}

TEST(MatchTableTest, FirstFillScrollsToTheRoundBeforeTheFirstRoundWithoutACountedMatch) {
  struct Case {
    int done;
    int scroll;
  };
  // Round 6 unfinished starts at row 40: 32 rows down. Unfinished round 1 or 2, or none
  // unfinished: no scroll.
  for (const Case c : {Case{5, 32}, Case{0, 0}, Case{1, 0}, Case{2, 8}, Case{10, 0}}) {
    // With two rounds done, round 3 starts at row 16 and the list opens one round earlier, at row
    // 8. With one done, round 2 starts at row 8 and the same step back gives 0.
    CMatchTable table(Season(10, 8, c.done), 8, kJ1First, Counted(10, c.done));
    EXPECT_EQ(table.ScrollRows(), c.scroll) << c.done;
  }
}

TEST(MatchTableTest, SortedFillDoesNotScrollAndRestoreScrollsAgain) {
  CMatchTable table(Season(10, 8, 5), 8, kJ1First, Counted(10, 5));
  // A sorted list opens at the top, since its rows no longer follow the rounds. Column 0 restores
  // the slot order and with it the scroll to row 32.
  table.SortByColumn(6);
  EXPECT_EQ(table.ScrollRows(), 0);
  table.SortByColumn(0);
  EXPECT_EQ(table.ScrollRows(), 32);
}

TEST(MatchTableTest, AtMostAThousandRows) {
  const CMatchTable empty({}, 8);
  EXPECT_EQ(empty.RowCount(), 0);
  EXPECT_EQ(empty.ScrollRows(), 0);
  // 130 rounds of 8 make 1040 slots. The first 1000 are kept, which ends with round 125.
  CMatchTable table(Season(130, 8, 60), 8);
  EXPECT_EQ(table.RowCount(), CMatchTable::kMaxRows);
  table.SortByColumn(6);
  EXPECT_EQ(table.Order().size(), 1000u);
  // Rounds above 99 no longer sort by number in the two-digit key: "T799" is last.
  EXPECT_EQ(table.Cell(999, 6), "T7");
  EXPECT_EQ(table.Cell(999, 0), "99");
  // A row past the end gives an empty string, unlike the single space of a blank cell.
  EXPECT_EQ(table.Cell(1000, 0), "");
}

}  // namespace
