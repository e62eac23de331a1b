// SPDX-License-Identifier: GPL-3.0-or-later
// The running tables give byte for byte the history and the match ranks of the
// former computation, which counted every table again from the first round.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <tuple>

#include "season/AsOfDate.h"
#include "season/Standings.h"
#include "support/GeneratedSeason.h"
#include "support/ReferenceStandings.h"
#include "support/SeasonCompetitions.h"

namespace {

auto Fields(const StandingRow& r) {
  return std::tie(r.name, r.roundNo, r.roundDone, r.rank, r.played, r.points, r.goalsFor,
                  r.goalsAgainst, r.homeWins, r.awayWins, r.homeDraws, r.awayDraws, r.homeLosses,
                  r.awayLosses);
}

// As the store does it: the history, then the match ranks.
void ExpectAsReference(const CompetitionInput& comp, const CountingDate& date) {
  MatchList ours = comp.matches;
  MatchList theirs = comp.matches;
  const std::vector<StandingRow> expected =
      reference::BuildStandingsHistory(theirs, comp.teams, date);
  reference::AssignMatchRanks(theirs, comp.teams, date);
  const std::vector<StandingRow> history = BuildStandingsHistory(ours, comp.teams, date);
  AssignMatchRanks(ours, comp.teams, date);

  ASSERT_EQ(history.size(), expected.size());
  for (std::size_t k = 0; k < history.size(); ++k)
    ASSERT_EQ(Fields(history[k]), Fields(expected[k])) << "history row " << k;
  for (int s = 0; s < ours.SlotCount(); ++s) {
    ASSERT_EQ(std::pair(ours.records[s].homeRank, ours.records[s].awayRank),
              std::pair(theirs.records[s].homeRank, theirs.records[s].awayRank))
        << "match slot " << s;
  }
}

// Before the first match, during the 1st stage and J2, and after the season.
const MonthDay kDays[] = {{1, 1}, {5, 3}, {8, 20}, {12, 31}};

void ExpectFolderAsReference(const std::string& base, int year) {
  const auto comps = ReadCompetitions(base, year);
  ASSERT_FALSE(comps[kJ1First].matches.records.empty());
  for (int c = 0; c < kCompetitionCount; ++c) {
    for (const MonthDay& day : kDays) {
      SCOPED_TRACE(std::to_string(year) + ", competition " + std::to_string(c) + ", " +
                   std::to_string(day.month) + "/" + std::to_string(day.day));
      ExpectAsReference(comps[c], {{year}, {year, day.month, day.day}});
    }
  }
}

TEST(StandingsAsReference, ShippedAndSampleSeasons) {
  for (const SeasonShape& season : KnownSeasons())
    ExpectFolderAsReference(KELVORA_SOURCE_DIR, season.year);
  ExpectFolderAsReference(KELVORA_SOURCE_DIR "/examples/toto-sample", kDefaultSeason);
}

TEST(StandingsAsReference, MiniSeasonFixture) {
  TempBaseDir base;
  fixture::WriteMiniSeason(base);
  ExpectFolderAsReference(base.Path(), kDefaultSeason);
}

TEST(StandingsAsReference, GeneratedSeasonsUpToCapacity) {
  for (const generated::SeasonSize& size :
       {generated::kShippedSize, generated::kCapacitySize, generated::kMaxTeamsSize}) {
    SCOPED_TRACE(std::to_string(size.j1Teams) + " teams, " + std::to_string(size.j1Rounds) +
                 " rounds");
    TempBaseDir base;
    generated::WriteSeason(base, size);
    const auto comps = ReadCompetitions(base.Path());
    for (const CompetitionInput& comp : comps) ExpectAsReference(comp, {{2001}, {2001, 12, 31}});
  }
}

// Files no real season has: round numbers out of order, past the last block or
// missing (so that a block is looked up elsewhere), short blocks, team ids that do
// not match the names, names shared by several teams, scores that saturate.
CompetitionInput RandomCompetition(std::mt19937& random) {
  auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); };
  CompetitionInput comp;
  const int teams = pick(1, 10);
  for (int k = 0; k < teams; ++k)
    comp.teams.push_back({k + 1, "T" + std::to_string(pick(0, teams)), ""});
  comp.matches.perRound = pick(1, 4);
  comp.matches.roundCount = pick(0, 8);
  for (int r = 0; r < comp.matches.roundCount; ++r) {
    const int roundNo = pick(0, 4) == 0 ? pick(-1, comp.matches.roundCount + 2) : r + 1;
    for (int i = 0; i < comp.matches.perRound; ++i) {
      MatchRecord m;
      if (pick(0, 6) != 0) {
        m.roundNo = pick(0, 9) == 0 ? pick(-1, comp.matches.roundCount + 2) : roundNo;
        m.roundDone = pick(0, 1);
        m.month = pick(2, 12);
        m.day = pick(1, 28);
        m.homeId = pick(-1, teams + 1);
        m.awayId = pick(-1, teams + 1);
        m.homeTeam = "T" + std::to_string(pick(0, teams + 1));
        m.awayTeam = "T" + std::to_string(pick(0, teams + 1));
        const bool huge = pick(0, 5) == 0;
        constexpr int kMax = std::numeric_limits<int32_t>::max();
        m.homeGoals = huge ? pick(-kMax, kMax) : pick(0, 3);
        m.awayGoals = huge ? pick(-kMax, kMax) : pick(0, 3);
        const int minutes[] = {0, 45, 90, 90, 105, 120};
        m.minutes = minutes[pick(0, 5)];
      }
      comp.matches.records.push_back(m);
    }
  }
  comp.matches.IndexRounds();
  return comp;
}

TEST(StandingsAsReference, MalformedSeasons) {
  std::mt19937 random(2001);
  for (int season = 0; season < 2000; ++season) {
    SCOPED_TRACE("season " + std::to_string(season));
    const CompetitionInput comp = RandomCompetition(random);
    const MonthDay day = kDays[season % std::size(kDays)];
    ExpectAsReference(comp, {{2001}, {2001, day.month, day.day}});
    if (HasFatalFailure()) return;
  }
}

// The round index answers as a scan of each round from its own block on would.
TEST(RoundIndex, FindsWhatAScanOfEachRoundFinds) {
  std::mt19937 random(1999);
  for (int season = 0; season < 500; ++season) {
    const CompetitionInput comp = RandomCompetition(random);
    const MatchList& list = comp.matches;
    for (int round = 0; round < list.roundCount; ++round) {
      int start = -1;
      for (int s = round * list.perRound; s < list.SlotCount() && start < 0; ++s) {
        if (list.records[s].roundNo == round + 1) start = s;
      }
      for (int index = 0; index < list.perRound; ++index) {
        const int64_t at = int64_t{start >= 0 ? start : 0} + index;
        const MatchRecord* expected = at < list.SlotCount() ? &list.records[at] : nullptr;
        EXPECT_EQ(list.Find(round, index), expected) << season << " " << round << " " << index;
      }
    }
  }
}

}  // namespace
