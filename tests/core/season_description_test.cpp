// SPDX-License-Identifier: GPL-3.0-or-later
// Season keys, the season description file, and the seasons a base folder holds.
#include <gtest/gtest.h>

#include "season/BuiltInSeasons.h"
#include "season/MessageWnd.h"
#include "season/SeasonCatalog.h"
#include "season/SeasonData.h"
#include "season/SeasonFile.h"
#include "support/MadeUpSeason.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"

namespace {

// A label joins two years with "/", a stem with "-", and the second year keeps two digits, so 1999
// is followed by "00". The loop checks both directions: text to key and key to text.
TEST(SeasonKeyTest, LabelsAndStemsOfOneAndTwoYearSeasons) {
  struct Case {
    const char* label;
    const char* stem;
    SeasonKey key;
  };
  for (const Case& c :
       {Case{"2001", "2001", {2001, false}}, Case{"2026/27", "2026-27", {2026, true}},
        Case{"1999/00", "1999-00", {1999, true}}}) {
    EXPECT_EQ(ParseSeasonLabel(c.label), c.key) << c.label;
    EXPECT_EQ(ParseSeasonStem(c.stem), c.key) << c.stem;
    EXPECT_EQ(c.key.Label(), c.label);
    EXPECT_EQ(c.key.Stem(), c.stem);
  }
  // Each text is close to a valid one. "2026/28" skips a year, "2026-27" is a stem and not a
  // label, and "2026/27x" has text left over. "+2001" and "-001" have the right length, but a sign
  // is not a digit.
  for (const char* bad :
       {"", "201", "20011", "2026/28", "2026-27", "+2001", "-001", "2026/2", "2026/27x", "0999"})
    EXPECT_EQ(ParseSeasonLabel(bad), std::nullopt) << bad;
  // Stems become part of file names, where a "/" would separate folders.
  EXPECT_EQ(ParseSeasonStem("2026/27"), std::nullopt);
  // The special season of 2026 and 2026/27 are two seasons, the shorter first.
  EXPECT_LT((SeasonKey{2026, false}), (SeasonKey{2026, true}));
  // The first year decides the order, and the length of the season matters just within the same
  // year.
  EXPECT_LT((SeasonKey{2026, true}), (SeasonKey{2027, false}));
  // The whole name has to match: a copy with a further ending such as ".bak" is no season file.
  EXPECT_EQ(SeasonOfFileName("2026-27Season.txt"), (SeasonKey{2026, true}));
  EXPECT_EQ(SeasonOfFileName("2001Season.txt.bak"), std::nullopt);
  EXPECT_EQ(SeasonFileName({2001, false}), "2001Season.txt");
}

// A COMP line gives its code, title part and league, then clubs, rounds and matches per round: 16
// clubs make 8 matches in each of 15 rounds. Its last field names the table that both stages add
// up to. That is why ZONE;J1 is valid here although no COMP line has the code J1. A ZONE line ends
// with its first and last place.
const std::string k2001Text = CrLf({
    "// 2001 の年度の説明",
    "SEASON;2001;2001;20010303;20011208;1;",
    "COMP;J11;J11st;J1;16;15;8;0;3;2;1;0;0;0;1;0;points,gd,gf;J1;",
    "COMP;J12;J12nd;J1;16;15;8;0;3;2;1;0;0;0;1;0;points,gd,gf;J1;",
    "COMP;J2;J2;J2;12;44;6;0;3;2;1;0;0;0;1;0;points,gd,gf;;",
    "ZONE;J1;relegated;15;16;",
    "ZONE;J2;champion;1;1;",
    "ZONE;J2;promoted;1;2;",
});

SeasonFileResult Parse(const std::string& text) { return ParseSeasonLines(SplitPieces(text)); }

TEST(SeasonFileTest, The2001FileDescribesTheBuiltInSeason) {
  const SeasonFileResult read = Parse(k2001Text);
  // The assertion has to come before the dereference, as season is empty when the text is refused;
  // the error then tells why.
  ASSERT_TRUE(read.season) << read.error;
  // Compares the whole description, so a change to the built-in 2001 season or to this text has to
  // be made in both.
  EXPECT_EQ(*read.season, BuiltInSeason2001());
  // The year table has no COMP line of its own; its code comes from the name the two stages share
  // and stands after them.
  EXPECT_EQ(read.season->CommandCodes(),
            (std::vector<std::string>{"j1-1st", "j1-2nd", "j1-year", "j2"}));
  // Both ends of a zone count: places 15 to 16 are two places.
  EXPECT_EQ(read.season->ZonePlaces("J1", ZoneKind::kRelegated), 2);
  // Tags a later reader knows are left alone.
  const SeasonFileResult later = Parse(k2001Text + "CUP;YNC;ＹＮＣ;\r\n");
  ASSERT_TRUE(later.season) << later.error;
  EXPECT_EQ(*later.season, BuiltInSeason2001());
}

TEST(SeasonFileTest, ASingleTableSeasonWithoutPointsOrdersByWins) {
  const SeasonFileResult read = Parse(CrLf({
      "SEASON;1993;1993;19930515;19940116;0;",
      "COMP;J1;J1;J1;10;18;5;0;1;1;0;1;0;0;1;1;wins,gd,gf;;",
  }));
  ASSERT_TRUE(read.season) << read.error;
  // at(0) throws when the list is empty, where [0] would be undefined.
  const CompetitionDescription& j1 = read.season->competitions.at(0);
  EXPECT_FALSE(j1.rules.HasPoints());
  EXPECT_EQ(j1.rules.order,
            (std::vector{TieBreak::kWins, TieBreak::kGoalDifference, TieBreak::kGoalsFor}));
  EXPECT_TRUE(j1.penalties);
  // The label is the single year 1993 although the last day falls in the next one, so the last
  // day's year cannot be taken from the key.
  EXPECT_EQ(read.season->lastDay.year, 1994);  // a January final closes the season
  EXPECT_EQ(read.season->CommandCodes(), (std::vector<std::string>{"j1"}));
}

TEST(SeasonFileTest, FilesThatCannotDescribeASeasonAreRefused) {
  // These two lines are valid together. Most cases below spoil one thing in them, so a refusal
  // points to that one rule.
  const std::string season = "SEASON;2005;2005;20050305;20051203;0;";
  const std::string j1 = "COMP;J1;J1;J1;18;34;9;0;3;3;1;0;0;0;0;0;points,gd,gf;;";
  // The numbers sit just past the limits: with 18 clubs a zone may end at 18 but not at 19. The
  // order list refuses an unknown word (goals), a repeated one (gd twice) and an empty list. "3x"
  // shows that a number has to fill its whole field.
  const std::vector<std::vector<std::string>> refused = {
      {j1},                                                            // no SEASON line
      {season},                                                        // no COMP line
      {season, season, j1},                                            // SEASON twice
      {"SEASON;2005;2006;20050305;20051203;0;", j1},                   // label and stem differ
      {"SEASON;2026/27;2026-27;20260801;20280530;0;", j1},             // ends two years on
      {"SEASON;2005;2005;20051203;20050305;0;", j1},                   // ends before it starts
      {"SEASON;2005;2005;20050230;20051203;0;", j1},                   // no such day
      {"SEASON;2005;2005;20050305;20051203;2;", j1},                   // toto is 0 or 1
      {season, "COMP;J1;J1;J1;18;34;9;0;3;3;1;0;0;0;0;0;points,gd;"},  // short
      {season, "COMP;J1;J1;J1;0;34;9;0;3;3;1;0;0;0;0;0;points,gd,gf;;"},
      {season, "COMP;J1;J1;J1;18;1000;9;0;3;3;1;0;0;0;0;0;points,gd,gf;;"},  // too many slots
      {season, "COMP;J1;J1;J1;18;34;9;0;3;3;1;0;0;0;0;0;points,goals;;"},
      {season, "COMP;J1;J1;J1;18;34;9;0;3;3;1;0;0;0;0;0;points,gd,gd;;"},
      {season, "COMP;J1;J1;J1;18;34;9;0;3;3;1;0;0;0;0;0;;;"},
      {season, "COMP;J/1;J1;J1;18;34;9;0;3;3;1;0;0;0;0;0;points,gd,gf;;"},       // names a path
      {season, "COMP;J1;\x82\x60;J1;18;34;9;0;3;3;1;0;0;0;0;0;points,gd,gf;;"},  // not ASCII
      {season, "COMP;J1;J1;J1;18;34;9;0;3x;3;1;0;0;0;0;0;points,gd,gf;;"},
      {season, j1, j1},                          // one code twice
      {season, j1, "ZONE;J1;relegated;17;19;"},  // past the last place
      {season, j1, "ZONE;J9;relegated;17;18;"},  // no such table
      {season, j1, "ZONE;J1;dropped;17;18;"},
      {season, j1, "ZONE;J1;relegated;18;17;"},
  };
  for (const std::vector<std::string>& lines : refused) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const SeasonFileResult read = Parse(text);
    // A refusal has two parts: no season, and a text that says why.
    EXPECT_FALSE(read.season) << text;
    EXPECT_FALSE(read.error.empty()) << text;
  }
  // The counter-check: the unspoiled lines with a zone of 17 to 18 are accepted, so the refusals
  // above do not come from the base lines themselves.
  EXPECT_TRUE(Parse(season + "\r\n" + j1 + "\r\nZONE;J1;relegated;17;18;\r\n").season);
}

TEST(SeasonCatalogTest, ASeasonIsFoundFromItsFiles) {
  TempBaseDir base;
  fixture::WriteMadeUpSeason(base);
  // Neither file stops the search. Each becomes a problem entry, and its year is missing from the
  // list of labels; the second fails because the year in its name and the year in its text differ.
  base.WriteFile("Data/2032Season.txt", "SEASON;2032;2032;20320301;20321130;0;\r\n");  // no COMP
  base.WriteFile("Data/2033Season.txt", "SEASON;2034;2034;20340301;20341130;0;\r\n");  // not 2033
  const SeasonCatalog catalog = SeasonCatalog::Discover(base.Path());
  std::vector<std::string> labels;
  for (const SeasonDescription& season : catalog.Seasons()) labels.push_back(season.Label());
  EXPECT_EQ(labels, (std::vector<std::string>{"1999", "2000", "2001", "2002", "2003", "2004",
                                              "2015", "2016", "2031"}));
  ASSERT_EQ(catalog.Problems().size(), 2u);
  // "/Data/203" fits both refused files, so the check does not depend on which one is reported
  // first.
  EXPECT_NE(catalog.Problems()[0].path.find("/Data/203"), std::string::npos);
  ASSERT_NE(catalog.FindLabel("2031"), nullptr);
  EXPECT_EQ(catalog.FindLabel("2031")->CommandCodes(), std::vector<std::string>{"j1"});
  // Asking for a refused season gives the default one instead of an empty result.
  EXPECT_EQ(catalog.FindOrDefault({2032, false}).key, kDefaultSeasonKey);
}

TEST(SeasonCatalogTest, TheStoreReadsTheFilesItsDescriptionNames) {
  // Today is the last day of 2031, so a played match of that season is not held back by its date.
  RecordingPlatform platform{{2031, 12, 31}};
  CMessageWnd reporter;
  TempBaseDir base;
  fixture::WriteMadeUpSeason(base);
  const CSeasonData store(&reporter, base.Path(), 2031);
  EXPECT_TRUE(platform.messages.empty());  // no toto file, no J2 files looked for
  ASSERT_EQ(store.GetCompetitionCount(), 1);
  EXPECT_EQ(store.GetTeamCount(0), 4);
  EXPECT_EQ(store.GetRoundCount(0), 2);
  // After round 2: 浦和 4 points (4-1), 鹿島 4 (3-2), 横浜 2, 磐田 0.
  const int n = store.GetTeamCount(0);
  // Standings rows lie in blocks of n, one block for each round, so round 2 of four clubs starts
  // at row 4. The first two clubs are level on 4 points, and goal difference, +3 against +1, puts
  // 浦和 first.
  std::vector<std::string> order;
  for (int j = 0; j < n; ++j) order.push_back(store.GetStandingRow(0, n + j).name);
  EXPECT_EQ(order,
            (std::vector{fixture::kUrawa, fixture::kKashima, fixture::kYokohama, fixture::kIwata}));
  // A competition index past the end gives 0 clubs and does not fail.
  EXPECT_EQ(store.GetTeamCount(1), 0);  // there is no second competition
}

// Two J1 groups that are no stages of one table (as 2026's EAST and WEST): the rounds
// of each, marked league 1, name the clubs of its own list, not of the first group's.
TEST(SeasonCatalogTest, EachJ1GroupNamesItsOwnClubs) {
  using namespace fixture;
  RecordingPlatform platform{{2031, 12, 31}};
  CMessageWnd reporter;
  TempBaseDir base;
  WriteMadeUpSeason(base);
  // Replaces the description the fixture wrote. Both COMP lines have the league J1 but leave the
  // last field empty, so they share no year table.
  base.WriteFile("Data/2031Season.txt",
                 CrLf({"SEASON;2031;2031;20310301;20311130;0;",
                       "COMP;J1;J1;J1;4;3;2;0;3;3;1;0;0;0;0;0;points,gd,gf;;",
                       "COMP;J1W;J1W;J1;2;1;1;0;3;3;1;0;0;0;0;0;points,gd,gf;;"}));
  // The file names are built from the year and the competition's code, here J1W. These two clubs
  // have numbers 1 and 2 in their own list, numbers that the first group's list of four can also
  // hold, so the store has to look them up in the right one.
  base.WriteFile("Data/2031J1WTeam.txt", CrLf({TeamLine(1, kSapporo), TeamLine(2, kSendai)}));
  base.WriteFile("Data/2031J1WMatch.txt",
                 CrLf({"[*]", "1;0;1;1;1;", MatchLine(3, 10, kSendai, kSapporo, 2, 0, 90)}));
  const CSeasonData store(&reporter, base.Path(), 2031);
  EXPECT_TRUE(platform.messages.empty());
  ASSERT_EQ(store.GetCompetitionCount(), 2);
  // The group has one round, so its block starts at row 0. 仙台's 2-0 win in 90 minutes gives the 3
  // points, and 札幌 follow in row 1.
  const StandingRow top = store.GetStandingRow(1, 0);
  EXPECT_EQ(top.name, kSendai);
  EXPECT_EQ(top.played, 1);
  EXPECT_EQ(top.points, 3);
  EXPECT_EQ(store.GetStandingRow(1, 1).name, kSapporo);
}

// Three ways to the same shape: no file, a file that is refused, and a year without any
// description.
TEST(SeasonCatalogTest, WithoutItsFile2001IsTheBuiltInSeason) {
  TempBaseDir base;
  EXPECT_EQ(DescribeSeason(base.Path(), kDefaultSeasonKey), BuiltInSeason2001());
  base.WriteFile("Data/2001Season.txt", "SEASON;2001;2001;;\r\n");  // refused: built in
  EXPECT_EQ(DescribeSeason(base.Path(), kDefaultSeasonKey), BuiltInSeason2001());
  // A year nobody describes is read with 2001's shape.
  const SeasonDescription other = DescribeSeason(base.Path(), {1998, false});
  // The key stays the one asked for, and just the competitions are taken from 2001, so a caller
  // still sees 1998 as the year.
  EXPECT_EQ(other.key, (SeasonKey{1998, false}));
  EXPECT_EQ(other.competitions, BuiltInSeason2001().competitions);
}

}  // namespace
