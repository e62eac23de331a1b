// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/Cp932Text.h"
#include "views/CellText.h"
#include "views/TotoRows.h"

using testtext::Sjis;

namespace {

// Toto round a (1-based) has matches 1..13; match k's home team is "H<k>".
std::vector<TotoMatch> Rounds(int count) {
  // The rounds lie one after another, oldest first, so match k of round a is at index 13 * (a - 1)
  // + k - 1; index 20 is match 8 of round 2.
  std::vector<TotoMatch> matches;
  for (int a = 1; a <= count; ++a) {
    for (int k = 1; k <= 13; ++k) {
      TotoMatch match;
      match.totoRound = a;
      match.totoNo = k;
      match.homeTeam = "H" + std::to_string(k);
      match.awayTeam = "A" + std::to_string(k);
      match.stadium = "G" + std::to_string(k);
      match.homeGoals = 2;
      match.awayGoals = 1;
      match.result = 1;
      // Votes and rate grow with the match number, so a descending sort puts match 13 first unless
      // a test overrides a value.
      match.homeVotes = 1000 * k;
      match.homeRate = 100 * k;
      matches.push_back(match);
    }
  }
  return matches;
}

// Turns "H7" into a team whose ground is "G7", the stadium Rounds gives its matches, so that no
// stadium is starred unless a test changes it.
TeamRecord HomeGroundIsG(const std::string& name) {
  return TeamRecord{1, name, "G" + name.substr(1)};
}

std::vector<std::string> Column(const CListTable& table, int column) {
  std::vector<std::string> cells;
  for (int row = 0; row < table.RowCount(); ++row) cells.push_back(table.Cell(row, column));
  return cells;
}

// Round a starts at row 13 * (30 - a): round 29 at row 13 and round 1 at row 377. The other rows
// of a round hold a single blank in column 0.
TEST(TotoTableTest, LatestRoundFirstWithItsNumberOnTheFirstRow) {
  const CTotoTable table(Rounds(30), 30, TotoListKind::kResults, HomeGroundIsG);
  ASSERT_EQ(table.RowCount(), 390);
  EXPECT_EQ(table.ColumnCount(), 14);
  EXPECT_EQ(table.Cell(0, 0), " 30");
  EXPECT_EQ(table.Cell(1, 0), " ");
  EXPECT_EQ(table.Cell(13, 0), " 29");
  EXPECT_EQ(table.Cell(0, 1), "  1");
  EXPECT_EQ(table.Cell(12, 1), " 13");
  EXPECT_EQ(table.Cell(389, 0), " ");
  EXPECT_EQ(table.Cell(377, 0), "  1");
}

struct CellCase {
  const char* name;
  // A plain function pointer, so the lambdas in the case list must not capture anything.
  void (*change)(TotoMatch&);
  TotoListKind kind;
  int column;
  std::string expected;
};

class TotoCellTest : public ::testing::TestWithParam<CellCase> {};

// Changes the only round's first match, which the unsorted table shows in row 0, and compares one
// cell of that row.
TEST_P(TotoCellTest, CellText) {
  const CellCase& c = GetParam();
  std::vector<TotoMatch> matches = Rounds(1);
  c.change(matches[0]);
  const CTotoTable table(matches, 1, c.kind, HomeGroundIsG);
  EXPECT_EQ(table.Cell(0, c.column), c.expected);
}

// For cases that test the values from Rounds as they are: 2 to 1, result 1, 1000 home votes and a
// home rate of 100.
void Keep(TotoMatch&) {}
constexpr TotoListKind kResults = TotoListKind::kResults;
constexpr TotoListKind kPrediction = TotoListKind::kPrediction;

// Rates are stored in hundredths of a percent, so 523 prints as 5.23 and 10000 as 100.00. With the
// rates from Rounds the predicted result is 0: result 1 is then marked × and result 0 ◎. Clearing
// the home rate gives "?" even with result 0, which would otherwise count as right.
INSTANTIATE_TEST_SUITE_P(
    Cases, TotoCellTest,
    ::testing::Values(
        CellCase{"HomeGround", Keep, kResults, 4, "G1"},
        CellCase{"ElsewhereStarred", [](TotoMatch& m) { m.stadium = Sjis("国立"); }, kResults, 4,
                 Sjis("★国立")},
        CellCase{"HomeGoals", Keep, kResults, 3, " 2"},
        CellCase{"AwayGoals", Keep, kResults, 5, " 1"}, CellCase{"Result", Keep, kResults, 7, "1"},
        CellCase{"Votes", [](TotoMatch& m) { m.homeVotes = 1234567; }, kResults, 8,
                 "    1,234,567"},
        CellCase{"Rate", [](TotoMatch& m) { m.homeRate = 523; }, kResults, 9, "  5.23"},
        CellCase{"ZeroRate", [](TotoMatch& m) { m.drawRate = 0; }, kResults, 11, "  0.00"},
        CellCase{"FullRate", [](TotoMatch& m) { m.awayRate = 10000; }, kResults, 13, "100.00"},
        CellCase{"ZeroVotes", Keep, kResults, 12, "            0"},
        CellCase{"Prediction", Keep, kPrediction, 8, "0"},
        CellCase{"Wrong", Keep, kPrediction, 9, Sjis("×")},
        CellCase{"Right", [](TotoMatch& m) { m.result = 0; }, kPrediction, 9, Sjis("◎")},
        CellCase{"NoRate", [](TotoMatch& m) { m.homeRate = 0, m.result = 0; }, kPrediction, 9,
                 "?"}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return info.param.name; });

// The lookup returns the same record for whatever name it is given, so each stadium is compared
// with G1: match 1 is played there and stays plain, match 2 at G2 gets the star.
TEST(TotoTableTest, UnknownHomeTeamIsComparedWithTheFallbackRecord) {
  std::vector<TotoMatch> matches = Rounds(1);
  const CTotoTable table(matches, 1, TotoListKind::kPrediction, [](const std::string&) {
    return TeamRecord{1, "First", "G1"};
  });
  EXPECT_EQ(table.ColumnCount(), 10);
  EXPECT_EQ(table.Cell(0, 4), "G1");
  EXPECT_EQ(table.Cell(1, 4), Sjis("★") + "G2");
}

TEST(TotoTableTest, VoteSortIsNumericDescendingAndOthersRestore) {
  std::vector<TotoMatch> matches = Rounds(2);
  // Index 3 is match 4 of round 1 and index 20 is match 8 of round 2.
  matches[3].homeVotes = 987654;
  matches[20].homeVotes = 1234567;
  CTotoTable table(matches, 2, TotoListKind::kResults, HomeGroundIsG);
  table.SortByColumn(8);
  EXPECT_EQ(table.Cell(0, 8), "    1,234,567");
  // While sorted, a row shows its own round number even though it is not the first of its round.
  EXPECT_EQ(table.Cell(0, 0), "  2");
  EXPECT_EQ(table.Cell(1, 8), "      987,654");
  EXPECT_EQ(table.Cell(1, 0), "  1");
  for (int column : {0, 1, 3, 4, 5}) {
    // Sorts by votes again before each column, so that there is a sorted order for the next click
    // to undo.
    table.SortByColumn(8);
    table.SortByColumn(column);
    EXPECT_FALSE(table.IsSorted());
    EXPECT_EQ(table.Cell(0, 0), "  2") << column;
    EXPECT_EQ(table.Cell(1, 0), " ") << column;
    EXPECT_EQ(table.Cell(13, 8), "        1,000") << column;
  }
}

TEST(TotoTableTest, TeamSortsAscendByNameThenRound) {
  CTotoTable table(Rounds(2), 2, TotoListKind::kResults, HomeGroundIsG);
  table.SortByColumn(2);
  // The key is the name followed by the round: "H1001" < "H1002" < "H101" < "H102".
  const std::vector<std::string> home = Column(table, 2);
  const std::vector<std::string> round = Column(table, 0);
  EXPECT_EQ(std::vector<std::string>(home.begin(), home.begin() + 5),
            (std::vector<std::string>{"H10", "H10", "H1", "H1", "H11"}));
  // Within a team the rounds rise here, the reverse of the unsorted list.
  EXPECT_EQ(std::vector<std::string>(round.begin(), round.begin() + 4),
            (std::vector<std::string>{"  1", "  2", "  1", "  2"}));
  table.SortByColumn(6);
  // Names compare as text, so A9 comes after A13 and fills the last of the 26 rows.
  EXPECT_EQ(Column(table, 6)[25], "A9");
}

TEST(TotoTableTest, ResultSortPutsAwayWinsThenHomeWinsThenDrawsByFallingRate) {
  std::vector<TotoMatch> matches = Rounds(1);
  // Match 1 becomes a draw and matches 2 and 3 away wins; the other ten stay home wins, led by
  // match 13 with the highest home rate, 1300.
  matches[0].result = 0, matches[1].result = 2, matches[2].result = 2;
  CTotoTable table(matches, 1, TotoListKind::kResults, HomeGroundIsG);
  table.SortByColumn(7);
  const std::vector<std::string> seq = Column(table, 1);
  EXPECT_EQ(seq[0], "  3");
  EXPECT_EQ(seq[1], "  2");
  EXPECT_EQ(seq[2], " 13");
  EXPECT_EQ(seq[12], "  1");
}

TEST(TotoTableTest, RateSortReversesTiesOnEachClick) {
  std::vector<TotoMatch> matches = Rounds(1);
  // Matches 5 and 6 tie above all the others. Each click sorts the rows as they currently stand
  // and turns equal ones round: 5, 6 becomes 6, 5 and then 5, 6 again.
  matches[4].homeRate = matches[5].homeRate = 9999;
  CTotoTable table(matches, 1, TotoListKind::kResults, HomeGroundIsG);
  table.SortByColumn(9);
  EXPECT_EQ(Column(table, 1)[0], "  6");
  EXPECT_EQ(Column(table, 1)[1], "  5");
  table.SortByColumn(9);
  EXPECT_EQ(Column(table, 1)[0], "  5");
  EXPECT_EQ(Column(table, 1)[1], "  6");
}

TEST(TotoTableTest, AtMostAThousandRowsOfWholeRounds) {
  CTotoTable table(Rounds(100), 100, TotoListKind::kResults, HomeGroundIsG);
  // 76 rounds of 13 make 988 rows, and a 77th would pass 1000. The rounds kept are the first 76,
  // so the top row is round 76, not 100.
  EXPECT_EQ(table.RowCount(), 988);
  EXPECT_EQ(table.Cell(0, 0), " 76");
  table.SortByColumn(12);
  table.SortByColumn(2);
  EXPECT_EQ(table.Cell(987, 2), "H9");
  // Five rounds are announced but the list holds two, so only their 26 rows appear.
  const CTotoTable shortFile(Rounds(2), 5, TotoListKind::kResults, HomeGroundIsG);
  EXPECT_EQ(shortFile.RowCount(), 26);
}

}  // namespace

// Any int32 the file may hold keeps its numeric place, negative counts and rates too.
TEST(TotoTableTest, VoteAndRateSortsKeepNumericOrderOverTheWholeInt32Range) {
  // In descending order; match k of the round (shown as its number) gets value k.
  const std::vector<int32_t> values = {INT32_MAX, 1234567, 10000, 9999, 100,     5,        2,
                                       0,         -1,      -3,    -987, -100000, INT32_MIN};
  for (int column : {8, 9, 10, 11, 12, 13}) {
    SCOPED_TRACE(column);
    std::vector<TotoMatch> matches = Rounds(1);
    // 5 and 13 share no factor, so k * 5 % 13 reaches each of the 13 matches once: 0, 5, 10, 2 and
    // so on.
    for (std::size_t k = 0; k < values.size(); ++k) {
      // Shuffled positions, so that the file order is not the expected one.
      TotoMatch& match = matches[(k * 5) % values.size()];
      // Listed in column order from column 8, so that column - 8 picks the field the column shows.
      int32_t TotoMatch::*const fields[] = {&TotoMatch::homeVotes, &TotoMatch::homeRate,
                                            &TotoMatch::drawVotes, &TotoMatch::drawRate,
                                            &TotoMatch::awayVotes, &TotoMatch::awayRate};
      match.*fields[column - 8] = values[k];
      // The match number records the value's place in the descending list, so after the sort row k
      // must show k in column 1.
      match.totoNo = static_cast<int32_t>(k);
    }
    CTotoTable table(matches, 1, TotoListKind::kResults, HomeGroundIsG);
    table.SortByColumn(column);
    for (std::size_t k = 0; k < values.size(); ++k) {
      EXPECT_EQ(table.Cell(static_cast<int>(k), 1), PaddedNumber(static_cast<int>(k), 3)) << k;
    }
  }
}
