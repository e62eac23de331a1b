// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/results_season_fixture.h"
#include "results/MatchResultLists.h"
#include "support/RecordingPlatform.h"

namespace {

// Checks the lists and texts of the round results against a small season written to disk and
// loaded by the store. The constructor must write the files before Load, which reads them. The
// platform is declared first so that it is in place when the store reports the missing match file,
// and the store last so that it is destroyed before the season whose reporter it points to.
class ResultsLists : public ::testing::Test {
 protected:
  ResultsLists() {
    WriteSmallSeason(m_season);
    m_store = m_season.Load();
  }
  RecordingPlatform m_platform;
  ResultsSeason m_season;
  std::unique_ptr<CSeasonData> m_store;
};

TEST(ResultsListLabels, CompetitionsInStoreOrder) {
  EXPECT_EQ(MatchResultCompetitionLabels(),
            (std::vector<std::string>{"2001J11stステージ", "2001J12ndステージ", "2001J2"}));
}

TEST(ResultsListLabels, FixedRoundCountsMadeWithTwoDigitWidth) {
  struct Case {
    int comp;
    std::size_t count;
  } const cases[] = {{kJ1First, 15}, {kJ1Second, 15}, {kJ2, 44}, {-1, 15}};
  // The competition -1 gets 15 rounds, like a J1 stage.
  for (const Case& c : cases) {
    const std::vector<std::string> labels = MatchResultRoundLabels(c.comp);
    ASSERT_EQ(labels.size(), c.count) << c.comp;
    EXPECT_EQ(labels[0], " 1節");
    EXPECT_EQ(labels[8], " 9節");
    EXPECT_EQ(labels[9], "10節");
    EXPECT_EQ(labels.back(), std::to_string(c.count) + "節");
  }
}

TEST_F(ResultsLists, TeamsOfTheRoundsMatchesInOrder) {
  const MatchResultTeams j1 = MatchResultTeamsOf(m_store.get(), kJ1First, 1);
  ASSERT_EQ(j1.home.size(), 8u);
  ASSERT_EQ(j1.away.size(), 8u);
  // Rounds are counted from 0 here but from 1 in the fixture's names, so index 1 gives "Home2-1".
  EXPECT_EQ(j1.home[0], "Home2-1");
  EXPECT_EQ(j1.away[7], "Away2-8");

  const MatchResultTeams j2 = MatchResultTeamsOf(m_store.get(), kJ2, 0);
  ASSERT_EQ(j2.home.size(), 6u);
  EXPECT_EQ(j2.home[5], "Home1-6");
  EXPECT_EQ(j2.away[2], "Away1-3");
}

TEST_F(ResultsLists, TextsOfTheChosenMatch) {
  const MatchResultTexts texts = MatchResultTextsOf(m_store.get(), kJ1First, 1, 2);
  EXPECT_EQ(texts.stadium, ComposeMatchResultTexts(m_store->GetMatch(kJ1First, 1, 2)).stadium);
  // Round index 1 and match index 2 give the tag "2-3". The 12 bytes are the leading blank, the
  // ten of the name and one blank of the filling.
  EXPECT_EQ(texts.stadium.substr(0, 12), " Stadium2-3 ");
  EXPECT_EQ(texts.homeScore, " 2    ");
}

TEST_F(ResultsLists, RoundWithoutBlockFallsBackToTheFirstBlock) {
  // The J1 file has blocks for rounds 1 and 2 only; the list offers 15 rounds.
  const MatchResultTeams teams = MatchResultTeamsOf(m_store.get(), kJ1First, 9);
  // Index 9 has no block, so the names are those of round 1. The match index is kept in the
  // fallback: match 3 below gives "Ref1-4".
  EXPECT_EQ(teams.home[0], "Home1-1");
  EXPECT_EQ(teams.away[7], "Away1-8");
  EXPECT_EQ(MatchResultTextsOf(m_store.get(), kJ1First, 14, 3).referees.substr(0, 8), " Ref1-4(");
}

TEST_F(ResultsLists, CompetitionWithoutMatchDataShowsEmptyTexts) {
  // There are two ways to have no match data: a loaded store whose 2nd stage has no match file,
  // and no store at all.
  const CSeasonData* const stores[] = {m_store.get(), nullptr};
  for (const CSeasonData* store : stores) {
    const MatchResultTeams teams = MatchResultTeamsOf(store, kJ1Second, 0);
    // The lists hold eight empty names and are not empty themselves.
    EXPECT_EQ(teams.home, std::vector<std::string>(8));
    EXPECT_EQ(teams.away, std::vector<std::string>(8));
    const MatchResultTexts texts = MatchResultTextsOf(store, kJ1Second, 0, 0);
    for (const std::string* text :
         {&texts.dateTime, &texts.stadium, &texts.weather, &texts.attendance, &texts.referees,
          &texts.homeScore, &texts.awayScore})
      EXPECT_EQ(*text, "");
  }
}

}  // namespace
