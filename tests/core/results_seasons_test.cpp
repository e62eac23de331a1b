// SPDX-License-Identifier: GPL-3.0-or-later
// The round results dialog's lists for seasons other than 2001: the competition names,
// the rounds and the matches of a round follow the shown season's shape.
#include <gtest/gtest.h>

#include "results/MatchResultLists.h"
#include "season/MessageWnd.h"
#include "season/SeasonCatalog.h"
#include "season/SeasonData.h"
#include "season/TableScope.h"
#include "support/RecordingPlatform.h"

namespace {

TEST(ResultsSeasonsTest, CompetitionAndRoundListsFollowTheSeason) {
  EXPECT_EQ(MatchResultCompetitionLabels(2015),
            (std::vector<std::string>{"2015J11stステージ", "2015J12ndステージ", "2015J2"}));
  struct Case {
    int year, comp;
    std::size_t rounds;
  };
  for (const Case& c : {Case{1999, kJ2, 36}, Case{2000, kJ2, 44}, Case{2015, kJ1Second, 17},
                        Case{2016, kJ2, 42}, Case{2001, kJ1First, 15}, Case{1998, kJ2, 44}}) {
    const std::vector<std::string> labels = MatchResultRoundLabels(c.comp, c.year);
    ASSERT_EQ(labels.size(), c.rounds) << c.year;
    EXPECT_EQ(labels.back(), std::to_string(c.rounds) + "節") << c.year;
  }
}

TEST(ResultsSeasonsTest, ARoundListsTheMatchesOfItsSeason) {
  RecordingPlatform platform;
  CMessageWnd reporter;
  const CSeasonData s2000(&reporter, KELVORA_SOURCE_DIR, 2000);
  const CSeasonData s2015(&reporter, KELVORA_SOURCE_DIR, 2015);
  EXPECT_EQ(MatchResultSeason(&s2000), 2000);
  EXPECT_EQ(MatchResultSeason(nullptr), 2001);
  const MatchResultTeams j2 = MatchResultTeamsOf(&s2000, kJ2, 0);
  ASSERT_EQ(j2.home.size(), 5u);  // 11 clubs: one rests
  const MatchResultTeams j1 = MatchResultTeamsOf(&s2015, kJ1First, 16);
  ASSERT_EQ(j1.home.size(), 9u);
  for (const std::string& name : j1.home) EXPECT_FALSE(name.empty());
  EXPECT_FALSE(MatchResultTextsOf(&s2015, kJ1First, 0, 0).homeScore.empty());
  EXPECT_TRUE(platform.messages.empty());
}

// A season of its own competitions lists them by name, each with its own rounds and
// matches; the sixth competition of 2026 is as reachable as the first.
TEST(ResultsSeasonsTest, ASeasonOfItsOwnCompetitionsListsEachOfThem) {
  RecordingPlatform platform;
  CMessageWnd reporter;
  const CSeasonData s2024(&reporter, KELVORA_SOURCE_DIR, 2024);
  EXPECT_EQ(MatchResultCompetitionLabels(&s2024),
            (std::vector<std::string>{"2024J1", "2024J2", "2024J3"}));
  EXPECT_EQ(MatchResultRoundLabels(&s2024, 2).size(), 38u);
  EXPECT_TRUE(MatchResultRoundLabels(&s2024, 3).empty());
  const MatchResultTeams j3 = MatchResultTeamsOf(&s2024, 2, 37);
  ASSERT_EQ(j3.home.size(), 10u);
  for (const std::string& name : j3.home) EXPECT_FALSE(name.empty());
  const CSeasonData s2026(&reporter, KELVORA_SOURCE_DIR,
                          DescribeSeason(KELVORA_SOURCE_DIR, SeasonKey{2026, false}));
  ASSERT_EQ(s2026.GetCompetitionCount(), 6);
  EXPECT_EQ(MatchResultCompetitionLabels(&s2026).size(), 6u);
  EXPECT_FALSE(MatchResultTeamsOf(&s2026, 5, 0).home.front().empty());
  EXPECT_FALSE(MatchResultTextsOf(&s2026, 5, 0, 0).homeScore.empty());
  EXPECT_FALSE(MatchesOf(s2026, 5).clubs.empty());
  EXPECT_TRUE(MatchesOf(s2026, 6).clubs.empty());
  EXPECT_TRUE(platform.messages.empty());
}

// 2001's form keeps 2001's labels, with the store's year in 2001's place.
TEST(ResultsSeasonsTest, ASeasonOf2001sFormKeeps2001sLabels) {
  RecordingPlatform platform;
  CMessageWnd reporter;
  const CSeasonData s2016(&reporter, KELVORA_SOURCE_DIR, 2016);
  EXPECT_EQ(MatchResultCompetitionLabels(&s2016), MatchResultCompetitionLabels(2016));
  EXPECT_EQ(MatchResultRoundLabels(&s2016, kJ2), MatchResultRoundLabels(kJ2, 2016));
  EXPECT_EQ(MatchResultCompetitionLabels(nullptr), MatchResultCompetitionLabels());
}

}  // namespace
