// SPDX-License-Identifier: GPL-3.0-or-later
// The table of seasons, the texts made for a season, and the rows of a club that rests.
#include <gtest/gtest.h>

#include "season/RestRounds.h"
#include "season/Seasons.h"

namespace {

TEST(SeasonsTest, EverySeasonHasItsShapeAndOnly2001HasToto) {
  std::vector<int> years;
  for (const SeasonShape& season : KnownSeasons()) years.push_back(season.year);
  EXPECT_EQ(years, (std::vector<int>{1999, 2000, 2001, 2002, 2003, 2004, 2015, 2016}));
  struct Case {
    int year, j1, j2;
    bool toto;
  };
  for (const Case& c : {Case{1999, 8, 5, false}, Case{2000, 8, 5, false}, Case{2001, 8, 6, true},
                        Case{2004, 8, 6, false}, Case{2015, 9, 11, false}}) {
    const SeasonShape* shape = FindSeason(c.year);
    ASSERT_NE(shape, nullptr) << c.year;
    EXPECT_EQ(shape->matchesPerRound, (std::array{c.j1, c.j1, c.j2})) << c.year;
    EXPECT_EQ(shape->hasToto, c.toto) << c.year;
  }
  EXPECT_EQ(FindSeason(1998), nullptr);
  EXPECT_EQ(FindSeason(0), nullptr);
  EXPECT_NE(FindSeason(kDefaultSeason), nullptr);
}

TEST(SeasonsTest, SeasonTextPutsTheYearWhere2001Stands) {
  EXPECT_EQ(SeasonText("2001J11st対戦表", 1999), "1999J11st対戦表");
  EXPECT_EQ(SeasonText("2001J2順位表を開きます\n2001J2順位表", 2015),
            "2015J2順位表を開きます\n2015J2順位表");
  EXPECT_EQ(SeasonText("TOTOの予想リスト", 2003), "TOTOの予想リスト");
  EXPECT_EQ(SeasonText("20012001", 2016), "20162016");
  EXPECT_EQ(SeasonText("", 2000), "");
}

TEST(SeasonsTest, LeadingSeasonReadsOnlyHeldYears) {
  EXPECT_EQ(LeadingSeason("2015J2順位表"), 2015);
  EXPECT_EQ(LeadingSeason("1999"), 1999);
  EXPECT_EQ(LeadingSeason("1998J2順位表"), 0);
  EXPECT_EQ(LeadingSeason("201"), 0);
  EXPECT_EQ(LeadingSeason("-999"), 0);
  EXPECT_EQ(LeadingSeason(""), 0);
}

TEST(SeasonsTest, SeasonOfTextMatchesTheTextAfterTheYear) {
  EXPECT_EQ(SeasonOfText("1999J2順位表", "2001J2順位表"), 1999);
  EXPECT_EQ(SeasonOfText("2001J2順位表", "2001J2順位表"), 2001);
  EXPECT_EQ(SeasonOfText("1998J2順位表", "2001J2順位表"), 0);
  EXPECT_EQ(SeasonOfText("1999J2対戦表", "2001J2順位表"), 0);
  EXPECT_EQ(SeasonOfText("1999J2順位表", "J2順位表"), 0);
}

StandingRow Row(const char* name, int roundNo, int roundDone) {
  StandingRow row;
  row.name = name;
  row.roundNo = roundNo;
  row.roundDone = roundDone;
  return row;
}

TEST(RestRoundsTest, TheRestingClubTakesTheRoundOfTheClubsThatPlayed) {
  // Three clubs, two rounds: c rests in round 1 (no round yet), a in round 2.
  std::vector<StandingRow> history = {Row("a", 1, 1), Row("b", 1, 1), Row("c", 0, 0),
                                      Row("b", 2, 0), Row("c", 2, 0), Row("a", 1, 1)};
  StampRestingClubs(history, 3, 1);
  for (std::size_t k = 0; k < history.size(); ++k) {
    EXPECT_EQ(history[k].roundNo, k < 3 ? 1 : 2) << k;
    EXPECT_EQ(history[k].roundDone, k < 3 ? 1 : 0) << k;
  }
  EXPECT_EQ(history[5].name, "a");
}

TEST(RestRoundsTest, SeasonsWhereEveryClubPlaysEveryRoundStayAsTheyAre) {
  // Four clubs, two matches a round: a row without a round is a fault of the file and
  // shows as it is.
  std::vector<StandingRow> history = {Row("a", 1, 1), Row("b", 1, 1), Row("c", 1, 1),
                                      Row("d", 0, 0), Row("a", 2, 1)};  // and a partial block
  const std::vector<StandingRow> before = history;
  StampRestingClubs(history, 4, 2);
  for (std::size_t k = 0; k < history.size(); ++k) EXPECT_EQ(history[k].roundNo, before[k].roundNo);
  StampRestingClubs(history, 0, 0);
}

}  // namespace
