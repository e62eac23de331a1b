// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-season figures on three small seasons with a renamed club: lineage, club
// history, the all-time table against the seasons' own tables, head-to-head, records.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "history/AllTimeTable.h"
#include "history/ClubHistory.h"
#include "history/HeadToHead.h"
#include "history/HistoryShelf.h"
#include "history/LeagueHistory.h"
#include "history/LeagueRecords.h"
#include "season/MessageWnd.h"
#include "season/SeasonLibrary.h"
#include "support/HistoryFixture.h"
#include "support/RecordingPlatform.h"

namespace {

using testtext::Sjis;
using testtext::Utf8;

// Checks the figures drawn from several seasons at once, called directly rather than through the
// export commands. The library reads the season files the fixture wrote, Read() joins their stores
// with the club lineage into one CLeagueHistory, and free functions such as AllTimeTable,
// MeetingsOf and LeagueRecords derive their results from it. The members are built in their
// declared order, so library can use reporter and base; the files are written after that, in the
// constructor body, before a test asks for a season. Names are converted with Sjis on the way in
// and Utf8 on the way out.
struct HistoryTest : ::testing::Test {
  HistoryTest() { history_fixture::WriteSeasons(base); }

  // Each call builds a separate history from the years in ascending order. The stores are borrowed
  // from library, which has to outlive their use here.
  CLeagueHistory Read() {
    std::vector<const CSeasonData*> stores;
    for (int year : {2010, 2011, 2012}) stores.push_back(library.Get(year));
    return CLeagueHistory(stores, ClubLineage::Load(base.Path()));
  }

  RecordingPlatform platform{{2013, 1, 1}};
  CMessageWnd reporter;
  TempBaseDir base;
  CSeasonLibrary library{&reporter, base.Path()};
};

TEST_F(HistoryTest, EverySeasonsNameOfAClubFindsItUnderItsLatestName) {
  const CLeagueHistory history = Read();
  struct Case {
    const char* typed;
    const char* club;  // empty: none
  } const cases[] = {{"市原", "千葉"}, {"千葉", "千葉"}, {"鹿島", "鹿島"},
                     {"仙台", "仙台"}, {"ＹＮＣ", ""},   {"", ""}};
  for (const Case& c : cases) {
    // FindClub gives no value for text that names no club, such as the cup's ＹＮＣ or an empty
    // string; the test turns that into "" to compare.
    const std::optional<std::string> club = history.FindClub(Sjis(c.typed));
    EXPECT_EQ(club ? Utf8(*club) : "", c.club) << c.typed;
  }
  // NameIn goes the other way from ClubOf: from the latest name to the one used in that season.
  EXPECT_EQ(history.Lineage().NameIn({2010}, Sjis("千葉")), Sjis("市原"));
  EXPECT_EQ(history.Lineage().NameIn({2012}, Sjis("千葉")), Sjis("千葉"));
  // A spelling outside its seasons names no other club.
  EXPECT_EQ(history.Lineage().ClubOf({2012}, Sjis("市原")), Sjis("市原"));
}

TEST_F(HistoryTest, TheFindBarsFoldingFindsAClub) {
  ClubLineage lineage = ClubLineage::Parse(SplitPieces(
      Sjis("ＦＣ東京;Ｆ東京;1999;2014;\r\nＦＣ東京;ＦＣ東京;2015;2026-27;\r\n壊れた行;\r\n")));
  // The third line lacks its fields and is dropped without stopping the parse, which leaves two
  // entries. The end 2026-27 covers the season key {2026, true} asked for below.
  EXPECT_EQ(lineage.Entries().size(), 2u);
  // Folding lets a half-width lower-case f find the full-width capital in the record, and an old
  // spelling leads to the latest name.
  EXPECT_EQ(lineage.FindClub(Sjis("f東京"), {}), Sjis("ＦＣ東京"));
  EXPECT_EQ(lineage.FindClub(Sjis("fc東京"), {}), Sjis("ＦＣ東京"));
  EXPECT_EQ(lineage.ClubOf({2026, true}, Sjis("ＦＣ東京")), Sjis("ＦＣ東京"));
}

TEST_F(HistoryTest, AClubsHistoryFollowsItAcrossLeaguesUnderEachSeasonsName) {
  const CLeagueHistory history = Read();
  const std::vector<const ClubSeason*> seasons = ClubSeasonsOf(history, Sjis("千葉"));
  ASSERT_EQ(seasons.size(), 3u);
  struct Row {
    int year;
    const char* name;
    const char* league;
    int rank;
    int points;
    int wins, draws, losses, goalsFor, goalsAgainst;
    int64_t crowd;
    const char* outcome;
  } const expected[] = {{2010, "市原", "J1", 4, 0, 0, 0, 3, 0, 8, 8500, "降格"},
                        {2011, "千葉", "J2", 1, 6, 2, 0, 0, 4, 1, 7000, "昇格"},
                        {2012, "千葉", "J1", 3, 4, 1, 1, 1, 3, 4, 15000, ""}};
  for (std::size_t k = 0; k < seasons.size(); ++k) {
    const ClubSeason& s = *seasons[k];
    const Row& e = expected[k];
    EXPECT_EQ(s.season.year, e.year);
    EXPECT_EQ(Utf8(s.row.name), e.name);
    EXPECT_EQ(s.league, e.league);
    EXPECT_EQ(s.row.rank, e.rank);
    EXPECT_EQ(s.row.points, e.points);
    EXPECT_EQ(s.Wins(), e.wins);
    EXPECT_EQ(s.Draws(), e.draws);
    EXPECT_EQ(s.Losses(), e.losses);
    EXPECT_EQ(s.row.goalsFor, e.goalsFor);
    EXPECT_EQ(s.row.goalsAgainst, e.goalsAgainst);
    EXPECT_EQ(s.averageCrowd, e.crowd);
    EXPECT_EQ(OutcomeText(s), e.outcome) << e.year;
  }
  // J1 above J2: the drop to J2 is a fall below every J1 club, the return a climb.
  const std::vector<PlacePoint> series = PlaceSeries(history, Sjis("千葉"));
  ASSERT_EQ(series.size(), 3u);
  // level counts places across both leagues, lower being better. In 2011 the club is first in J2
  // under 4 J1 clubs, so its level is 4 + 1 = 5.
  EXPECT_EQ(series[0].level, 4);
  EXPECT_EQ(series[1].level, 5);
  EXPECT_EQ(series[2].level, 3);
  EXPECT_EQ(series[1].j1Clubs, 4);
  EXPECT_EQ(series[1].j2Clubs, 2);
}

TEST_F(HistoryTest, CupResultsNameTheStageReachedAndTheWinnerOnPenalties) {
  const CLeagueHistory history = Read();
  struct Case {
    const char* club;
    const char* cups;
  } const cases[] = {
      {"浦和", "ＹＮＣ:優勝"}, {"鹿島", "ＹＮＣ:準優勝"}, {"磐田", "ＹＮＣ:準決勝"}, {"札幌", ""}};
  for (const Case& c : cases) {
    for (const ClubSeason* s : ClubSeasonsOf(history, Sjis(c.club))) {
      if (s->season.year != 2011) continue;
      // 浦和 and 鹿島 drew the final 2-2, so first and second come from the penalties; a club without
      // a cup result, here 札幌, gives an empty text.
      EXPECT_EQ(Utf8(CupResultsText(*s)), c.cups) << c.club;
    }
  }
}

// Sums the seasons' own final tables as the store counts them, club by latest name.
std::map<std::string, StandingRow> SummedSeasonTables(CSeasonLibrary& library,
                                                      const ClubLineage& lineage) {
  std::map<std::string, StandingRow> sums;
  for (int year : {2010, 2011, 2012}) {
    const CSeasonData& store = *library.Get(year);
    const int n = store.GetTeamCount(0);
    const int rounds = store.GetRoundCount(0);
    for (int j = 0; j < n; ++j) {
      // The last round's rows are the final table: with 4 clubs and 3 rounds, j runs over rows 8
      // to 11. At least one round must exist, or the index would be negative.
      const StandingRow row = store.GetStandingRow(0, (rounds - 1) * n + j);
      // Keyed by the latest name, so 市原 of 2010 and 千葉 of 2012 add to one row.
      StandingRow& sum = sums[lineage.ClubOf({year}, row.name)];
      sum.played += row.played;
      // Home and away are put together in the home fields of sum and its away fields stay
      // untouched, so the comparison reads the home fields alone.
      sum.homeWins += row.homeWins + row.awayWins;
      sum.homeDraws += row.homeDraws + row.awayDraws;
      sum.homeLosses += row.homeLosses + row.awayLosses;
      sum.goalsFor += row.goalsFor;
      sum.goalsAgainst += row.goalsAgainst;
    }
  }
  return sums;
}

TEST_F(HistoryTest, TheAllTimeTableIsTheSumOfTheSeasonsOwnTables) {
  const CLeagueHistory history = Read();
  const std::vector<AllTimeRow> table = AllTimeTable(history, "J1");
  const std::map<std::string, StandingRow> sums = SummedSeasonTables(library, history.Lineage());
  // Equal sizes catch a club missing from the table, and at() below throws for one missing from
  // sums.
  ASSERT_EQ(table.size(), sums.size());
  for (const AllTimeRow& row : table) {
    const StandingRow& t = row.total;
    const StandingRow& sum = sums.at(t.name);
    EXPECT_EQ(t.played, sum.played);
    EXPECT_EQ(t.homeWins + t.awayWins, sum.homeWins);
    EXPECT_EQ(t.homeDraws + t.awayDraws, sum.homeDraws);
    EXPECT_EQ(t.homeLosses + t.awayLosses, sum.homeLosses);
    EXPECT_EQ(t.goalsFor, sum.goalsFor);
    EXPECT_EQ(t.goalsAgainst, sum.goalsAgainst);
    EXPECT_EQ(t.points, 3 * sum.homeWins + sum.homeDraws);
  }
  struct Row {
    const char* club;
    int seasons, rank, points;
  } const expected[] = {{"鹿島", 3, 1, 19},
                        {"浦和", 3, 2, 18},
                        {"磐田", 3, 3, 8},
                        {"千葉", 2, 4, 4},
                        {"札幌", 1, 5, 0}};
  ASSERT_EQ(table.size(), std::size(expected));
  for (std::size_t k = 0; k < table.size(); ++k) {
    EXPECT_EQ(Utf8(table[k].total.name), expected[k].club);
    EXPECT_EQ(table[k].seasons, expected[k].seasons);
    EXPECT_EQ(table[k].total.rank, expected[k].rank);
    EXPECT_EQ(table[k].total.points, expected[k].points);
  }
  EXPECT_EQ(AllTimeTable(history, "J2").size(), 3u);
  EXPECT_TRUE(AllTimeTable(history, "J3").empty());
}

TEST_F(HistoryTest, TheKeptRecordIsReadAgainOnceASeasonIs) {
  CHistoryShelf shelf(library);
  const CLeagueHistory* first = &shelf.Get();
  // The same address means the shelf handed out the kept record and did not build another.
  EXPECT_EQ(&shelf.Get(), first);                                   // kept
  EXPECT_EQ(AllTimeTable(*first, "J2").front().total.goalsFor, 4);  // 千葉's
  // 千葉's 2011 home win 3-1 becomes 5-1 in an updated record.
  history_fixture::WriteSeasons(base);
  base.WriteFile(
      "Data/2011J2Match.txt",
      history_fixture::MatchFile(
          2, 1, {{4, 2, "千葉", "仙台", 5, 1, 7000}, {4, 9, "仙台", "千葉", 0, 1, 6000}}));
  ASSERT_TRUE(library.Reload({2011}));
  // The shelf is asked again after the reload instead of going through first, and 千葉's goals go
  // from 3 + 1 = 4 to 5 + 1 = 6.
  EXPECT_EQ(AllTimeTable(shelf.Get(), "J2").front().total.goalsFor, 6);
}

TEST_F(HistoryTest, AShelfBelongsToItsOwnLibraryAlone) {
  CHistoryShelf shelf(library);
  EXPECT_TRUE(shelf.IsOf(library));
  // A library made later, even where an earlier one lay, is another one.
  auto later = std::make_unique<CSeasonLibrary>(&reporter, base.Path());
  EXPECT_FALSE(shelf.IsOf(*later));
  EXPECT_NE(later->Id(), library.Id());
}

TEST_F(HistoryTest, LeagueNamesOfTheCommandLine) {
  EXPECT_EQ(ParseLeague("j1"), "J1");
  EXPECT_EQ(ParseLeague("J3"), "J3");
  // The whole text has to be a j, small or capital, and one known digit: a bare "j", a longer
  // "j12" and another letter give no league.
  for (const char* bad : {"j4", "j", "j12", "x1", ""}) EXPECT_EQ(ParseLeague(bad), std::nullopt);
}

TEST_F(HistoryTest, HeadToHeadListsLeagueAndCupMeetingsInDateOrder) {
  const CLeagueHistory history = Read();
  const HeadToHead h2h = MeetingsOf(history, Sjis("鹿島"), Sjis("浦和"));
  struct Row {
    int year, month, day;
    const char* competition;
    const char* home;
    int homeGoals, awayGoals;
  } const expected[] = {{2010, 3, 20, "J1", "鹿島", 0, 0},
                        {2011, 4, 3, "J1", "鹿島", 1, 1},
                        {2011, 11, 3, "ＹＮＣ", "浦和", 2, 2},
                        {2012, 3, 17, "J1", "鹿島", 3, 1}};
  ASSERT_EQ(h2h.meetings.size(), std::size(expected));
  for (std::size_t k = 0; k < h2h.meetings.size(); ++k) {
    const Meeting& m = *h2h.meetings[k];
    EXPECT_EQ(m.date, (LocalDate{expected[k].year, expected[k].month, expected[k].day}));
    EXPECT_EQ(Utf8(m.competition), expected[k].competition);
    EXPECT_EQ(Utf8(m.home), expected[k].home);
    EXPECT_EQ(m.homeGoals, expected[k].homeGoals);
    EXPECT_EQ(m.awayGoals, expected[k].awayGoals);
  }
  // Totals are seen from 鹿島, the first club asked for. Its away meeting is the 2011 final, 2-2 and
  // lost on penalties, so it counts as a loss with 2 goals each way.
  struct Totals {
    const MeetingTotals& got;
    int played, wins, draws, losses, goalsFor, goalsAgainst;
  } const totals[] = {
      {h2h.all, 4, 1, 2, 1, 6, 4}, {h2h.home, 3, 1, 2, 0, 4, 2}, {h2h.away, 1, 0, 0, 1, 2, 2}};
  for (const Totals& t : totals) {
    EXPECT_EQ(t.got.played, t.played);
    EXPECT_EQ(t.got.wins, t.wins);
    EXPECT_EQ(t.got.draws, t.draws);
    EXPECT_EQ(t.got.losses, t.losses);
    EXPECT_EQ(t.got.goalsFor, t.goalsFor);
    EXPECT_EQ(t.got.goalsAgainst, t.goalsAgainst);
  }
  ASSERT_EQ(h2h.byLeague.size(), 2u);
  EXPECT_EQ(h2h.byLeague[0].first, "J1");
  EXPECT_EQ(h2h.byLeague[0].second.played, 3);
  // Meetings outside a league are grouped under an empty name, here the cup final.
  EXPECT_EQ(h2h.byLeague[1].first, "");
  EXPECT_EQ(h2h.byLeague[1].second.losses, 1);
  // The renamed club's meetings are one record under either name.
  EXPECT_EQ(MeetingsOf(history, Sjis("千葉"), Sjis("鹿島")).meetings.size(), 2u);
  EXPECT_TRUE(MeetingsOf(history, Sjis("鹿島"), Sjis("鹿島")).meetings.empty());
}

TEST_F(HistoryTest, RecordsRankEachLeaguesMatchesRunsAndSeasons) {
  const CLeagueHistory history = Read();
  // With 1 as the limit the first place is kept together with its ties, which is why one kind can
  // have several entries.
  const std::vector<RecordEntry> records = LeagueRecords(history, 1);
  // The map points into records, which must stay unchanged while the pointers are used.
  std::map<std::pair<std::string, RecordKind>, std::vector<const RecordEntry*>> firsts;
  for (const RecordEntry& entry : records) firsts[{entry.league, entry.kind}].push_back(&entry);
  const auto first = [&](const char* league, RecordKind kind) {
    // operator[] adds an empty list for an unknown pair, so a missing record reaches value as
    // empty and becomes -1, as for J3 at the end.
    return firsts[std::make_pair(std::string(league), kind)];
  };
  const auto value = [&](const char* league, RecordKind kind) {
    const auto entries = first(league, kind);
    return entries.empty() ? int64_t{-1} : entries.front()->value;
  };
  EXPECT_EQ(value("J1", RecordKind::kBiggestWin), 5);
  EXPECT_EQ(Utf8(first("J1", RecordKind::kBiggestWin)[0]->match->away), "浦和");
  EXPECT_EQ(value("J1", RecordKind::kMostGoals), 5);
  EXPECT_EQ(value("J1", RecordKind::kHighestCrowd), 40000);
  EXPECT_EQ(value("J1", RecordKind::kLowestCrowd), 8000);
  // J2's 0 is a crowd the record does not have, not the lowest.
  EXPECT_EQ(value("J2", RecordKind::kLowestCrowd), 4000);
  // Runs end with their season: 浦和's six unbeaten matches of 2010-2011 are two runs
  // (with 鹿島's of 2010, 2011 and 2012, five runs of three).
  EXPECT_EQ(value("J1", RecordKind::kLongestUnbeaten), 3);
  EXPECT_EQ(first("J1", RecordKind::kLongestUnbeaten).size(), 5u);
  EXPECT_EQ(value("J1", RecordKind::kLongestWinning), 2);
  EXPECT_EQ(value("J1", RecordKind::kMostPoints), 7);
  EXPECT_EQ(first("J1", RecordKind::kMostPoints).size(), 3u);
  // Three entries share 7 points, and the one from 2010 stands first.
  EXPECT_EQ(first("J1", RecordKind::kMostPoints)[0]->season->season.year, 2010);
  EXPECT_EQ(value("J1", RecordKind::kFewestDefeats), 0);
  EXPECT_EQ(value("J3", RecordKind::kMostGoals), -1);
}

}  // namespace
