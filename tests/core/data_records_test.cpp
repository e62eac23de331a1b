// SPDX-License-Identifier: GPL-3.0-or-later
// The season records on the shipped 2001 files: the J1 year table that decided
// relegation, and the crowds, as of the season's end and as of 30 June.
#include <gtest/gtest.h>

#include <map>

#include "season/AnnualTable.h"
#include "season/Crowds.h"
#include "season/MessageWnd.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "support/ShippedSeasonTest.h"

namespace {

using testtext::Sjis;
using testtext::Utf8;

struct ShippedRecords : ShippedSeasonTest {
  // Works the table out afresh from the store at each call, so it shows the as-of day in force at
  // that moment. Keys are UTF-8, ready to compare with the literals in the tests.
  std::map<std::string, AnnualRow> ByName() const {
    std::map<std::string, AnnualRow> rows;
    for (const AnnualRow& row : AnnualStandings(store)) rows[Utf8(row.total.name)] = row;
    return rows;
  }
};

TEST_F(ShippedRecords, TheYearTableOf2001) {
  const std::vector<AnnualRow> table = AnnualStandings(store);
  ASSERT_EQ(table.size(), 16u);
  EXPECT_EQ(Utf8(table[0].total.name), "磐田");
  EXPECT_EQ(table[0].total.points, 71);
  // A local copy, because operator[] needs a map it can change. A mistyped club would insert a
  // default row and fail on its values.
  std::map<std::string, AnnualRow> rows = ByName();
  EXPECT_EQ(rows["鹿島"].total.points, 54);
  EXPECT_EQ(rows["磐田"].total.played, 30);
  // Compared as a whole, so 磐田 must not carry kChampion although it leads the year table by 71
  // points to 54.
  EXPECT_EQ(rows["磐田"].marks, kFirstStageWinner);
  EXPECT_EQ(rows["鹿島"].marks, kSecondStageWinner | kChampion);
  EXPECT_EQ(rows["鹿島"].secondRank, 1);
  for (const auto& [name, row] : rows) {
    const bool down = name == "福岡" || name == "Ｃ大阪";
    // The inner parentheses are needed, since != binds tighter than &. Comparing with down checks
    // both directions: the two clubs are marked and the others are not.
    EXPECT_EQ((row.marks & kRelegated) != 0, down) << name;
    if (down) {
      EXPECT_GE(row.total.rank, 15) << name;
    }
  }
}

TEST_F(ShippedRecords, On30JuneNobodyIsDownAndTheTablesStandAsThen) {
  store.SetAsOf(MonthDay{6, 30});
  // The tables stand after round 12 of the 1st stage: its 名古屋-清水 match of round 10,
  // put off to 11 July, is a game in hand.
  const TablesStand stand = store.GetAsOfCount(kJ1First).stand;
  EXPECT_EQ((std::vector<int>{stand.roundNo, stand.month, stand.day}),
            (std::vector<int>{12, 6, 23}));
  EXPECT_EQ(store.GetAsOfCount(kJ1Second).stand.roundNo, 0);
  for (const auto& [name, row] : ByName()) {
    EXPECT_EQ(row.marks & kRelegated, 0u) << name;
    EXPECT_EQ(row.secondRank, 0) << name;  // the 2nd stage starts in August
    EXPECT_LT(row.total.played, 15) << name;
  }
  // Counted before the as-of day is lifted, because CountCrowds sees the store as it stands.
  const SeasonCrowds june = CountCrowds(store);
  store.SetAsOf(std::nullopt);
  const SeasonCrowds year = CountCrowds(store);
  EXPECT_EQ(june.totals[1].matches, 0);
  // Sixteen clubs meeting once make 16 × 15 / 2 = 120 matches a stage; J2's twelve clubs over 44
  // rounds make 6 × 44 = 264.
  EXPECT_EQ(year.totals[0].matches, 120);
  EXPECT_EQ(year.totals[1].matches, 120);
  EXPECT_EQ(year.totals[3].matches, 264);
  EXPECT_LT(june.totals[0].matches, 120);
}

TEST_F(ShippedRecords, TheCupFileHoldsTheYearsMatchesOutsideTheLeague) {
  EXPECT_TRUE(platform.messages.empty());
  std::map<std::string, int> matches;
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    ++matches[Utf8(store.GetCupMatch(k).competition)];
  }
  // Comparing whole maps also fails on a competition that isn't listed here.
  EXPECT_EQ(matches, (std::map<std::string, int>{{"チャンピオンシップ", 2},
                                                 {"ＹＮＣ", 53},
                                                 {"ゼロックススーパーカップ", 1},
                                                 {"オールスター", 1},
                                                 {"ドリームマッチ", 1}}));
  // The store keeps the two championship matches first, so index 1 below is the second of them.
  EXPECT_EQ(Utf8(store.GetCupMatch(0).competition), "チャンピオンシップ");
  const CupMatch second = store.GetCupMatch(1);
  EXPECT_EQ(Utf8(second.homeTeam), "鹿島");
  EXPECT_EQ((std::vector<int>{second.homeGoals, second.awayGoals, second.extraTime,
                              second.homeExtraGoals, second.attendance}),
            (std::vector<int>{1, 0, 1, 1, 40115}));
}

}  // namespace
