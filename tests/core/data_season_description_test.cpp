// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped season descriptions: each file is read, and those of the seasons the
// program also knows built in say what the built-in ones say.
#include <gtest/gtest.h>

#include <algorithm>

#include "season/BuiltInSeasons.h"
#include "season/SeasonCatalog.h"
#include "views/ViewTitles.h"

namespace {

TEST(ShippedSeasonDescriptions, EveryFileIsReadAndAgreesWithTheBuiltInSeasons) {
  const SeasonCatalog catalog = SeasonCatalog::Discover(KELVORA_SOURCE_DIR);
  for (const CatalogProblem& problem : catalog.Problems())
    ADD_FAILURE() << problem.path << ": " << problem.why;
  for (const SeasonDescription& builtIn : BuiltInSeasons()) {
    const SeasonDescription* shipped = catalog.Find(builtIn.key);
    ASSERT_NE(shipped, nullptr) << builtIn.Label();
    EXPECT_EQ(shipped->competitions, builtIn.competitions) << builtIn.Label();
    EXPECT_EQ(shipped->toto, builtIn.toto) << builtIn.Label();
    EXPECT_EQ(shipped->zones, builtIn.zones) << builtIn.Label();
  }
  // A base folder with only the original files is the same 2001.
  EXPECT_EQ(*catalog.Find(kDefaultSeasonKey), BuiltInSeason2001());
}

// Every competition of every shipped season has titles of its own, however many the
// season has (2026 has six), and the year table's is apart from them.
TEST(ShippedSeasonDescriptions, EveryCompetitionHasItsOwnTitles) {
  const SeasonCatalog catalog = SeasonCatalog::Discover(KELVORA_SOURCE_DIR);
  std::vector<SeasonDescription> seasons(catalog.Seasons().begin(), catalog.Seasons().end());
  seasons.push_back(DescribeSeason(KELVORA_SOURCE_DIR, {2026, false}));  // six groups
  ASSERT_EQ(seasons.back().CompetitionCount(), 6);
  for (const SeasonDescription& season : seasons) {
    std::vector<std::string> titles;
    for (int comp = 0; comp < season.CompetitionCount(); ++comp) {
      const std::string title = ViewTitle(season, SeasonViewKind::kStandings, comp);
      EXPECT_EQ(title, season.Label() + season.competitions[comp].display + "順位表");
      EXPECT_EQ(std::count(titles.begin(), titles.end(), title), 0) << title;
      titles.push_back(title);
    }
  }
}

// Every season of the record is offered, those with shoot-outs among them, each
// competition named on the export's command line by league and group.
TEST(ShippedSeasonDescriptions, EverySeasonIsOfferedWithItsCommandCodes) {
  const SeasonCatalog catalog = SeasonCatalog::Discover(KELVORA_SOURCE_DIR);
  EXPECT_TRUE(catalog.Problems().empty());
  for (int year = 1993; year <= 2026; ++year)
    EXPECT_NE(catalog.Find({year, false}), nullptr) << year;
  const struct {
    SeasonKey key;
    std::vector<std::string> codes;
  } kCases[] = {
      {{1993, false}, {"j1-1st", "j1-2nd", "j1-year"}},
      {{1996, false}, {"j1"}},
      {{2001, false}, {"j1-1st", "j1-2nd", "j1-year", "j2"}},
      {{2026, false},
       {"j1-east", "j1-west", "j2j3-easta", "j2j3-eastb", "j2j3-westa", "j2j3-westb"}},
      {{2026, true}, {"j1", "j2", "j3"}},
  };
  for (const auto& c : kCases) {
    const SeasonDescription* season = catalog.Find(c.key);
    ASSERT_NE(season, nullptr) << c.key.Label();
    EXPECT_EQ(season->CommandCodes(), c.codes) << c.key.Label();
    for (const std::string& code : c.codes) {
      if (code.ends_with("-year")) continue;
      EXPECT_GE(season->FindCommandCode(code), 0) << code;
    }
  }
}

}  // namespace
