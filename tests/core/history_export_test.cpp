// SPDX-License-Identifier: GPL-3.0-or-later
// club-history, h2h, all-time and records of kelvora-export on three small seasons, and
// the all-time tables of the shipped record against the seasons' own tables.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "history/AllTimeTable.h"
#include "history/HistoryShelf.h"
#include "season/MessageWnd.h"
#include "season/SeasonLibrary.h"
#include "support/ExportRunner.h"
#include "support/HistoryFixture.h"
#include "support/RecordingPlatform.h"

namespace {

// Runs the export commands as text in, text out: a command line goes through RunExport, and the
// exit status and tab-separated lines that come back are compared with expected ones. The fixture
// writes three small seasons to a temporary folder for exact lines, while the later suites read
// the shipped record from the source tree. One of those skips the commands and adds up season
// tables itself to compare with AllTimeTable. A fixed --today keeps the command results
// independent of the clock.
struct HistoryExportTest : ::testing::Test {
  HistoryExportTest() { history_fixture::WriteSeasons(base); }
  ExportRun Run(const std::string& args) {
    return RunExport("--base " + base.Path() + " --today 2013-01-01 " + args);
  }
  TempBaseDir base;
};

// getline gives no extra empty element after a final newline, so the size is the header plus the
// data lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(HistoryExportTest, HeadToHeadOneLinePerMeetingUnderEitherName) {
  const ExportRun run = Run("h2h 市原 鹿島");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "date\tseason\tcompetition\tstage\thome\taway\thomeGoals\tawayGoals\thomePenalties\t"
            "awayPenalties\textraTime\tattendance\tstadium\thomeAsNamed\tawayAsNamed");
  // The home and away columns carry the latest name and the last two columns the name of that
  // season, so 千葉 appears again as 市原 in 2010. The search used 市原 and still finds the 2012 match.
  EXPECT_EQ(lines[1], "2010-03-06\t2010\tj1\t\t鹿島\t千葉\t2\t0\t0\t0\t0\t20000\t国立\t鹿島\t市原");
  EXPECT_EQ(lines[2], "2012-03-10\t2012\tj1\t\t千葉\t鹿島\t2\t2\t0\t0\t0\t14000\t国立\t千葉\t鹿島");
  // The final is level at 2-2; the next columns are the penalties 4-3 and 1 for extra time.
  const ExportRun cup = Run("h2h 浦和 鹿島");
  EXPECT_NE(cup.out.find("\n2011-11-03\t2011\tＹＮＣ\t決勝\t浦和\t鹿島\t2\t2\t4\t3\t1\t"),
            std::string::npos);
}

TEST_F(HistoryExportTest, ClubHistoryAndAllTime) {
  const ExportRun history = Run("club-history 千葉");
  ASSERT_EQ(history.status, 0) << history.err;
  const std::vector<std::string> lines = Lines(history.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "2010\t市原\tJ1\tj1\t4\t4\t3\t0\t0\t3\t0\t0\t8\t-8\t8500\trelegated\t");
  EXPECT_EQ(lines[2], "2011\t千葉\tJ2\tj2\t1\t2\t2\t2\t0\t0\t6\t4\t1\t3\t7000\tpromoted\t");
  const ExportRun allTime = Run("all-time J1");
  ASSERT_EQ(allTime.status, 0) << allTime.err;
  const std::vector<std::string> table = Lines(allTime.out);
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(table[0],
            "name\tseasons\trank\tplayed\twins\tdraws\tlosses\tpoints\tgoalsFor\tgoalsAgainst\t"
            "goalDifference");
  // Points follow from the totals: 5 wins and 4 draws give 5 * 3 + 4 = 19, and the difference is
  // 16 - 7 = 9. 千葉 below counts two seasons, as its 2011 in J2 is left out.
  EXPECT_EQ(table[1], "鹿島\t3\t1\t9\t5\t4\t0\t19\t16\t7\t9");
  EXPECT_EQ(table[4], "千葉\t2\t4\t6\t1\t1\t4\t4\t3\t12\t-9");
}

TEST_F(HistoryExportTest, RecordsAndWrongArguments) {
  const ExportRun records = Run("records");
  ASSERT_EQ(records.status, 0) << records.err;
  EXPECT_NE(records.out.find(
                "\nJ1\tbiggestWin\t1\t5\t\t2010\tj1\t2010-03-13\t\t千葉\t浦和\t0\t5\t8000\n"),
            std::string::npos)
      << records.out;
  EXPECT_NE(
      records.out.find("\nJ1\tlongestUnbeaten\t1\t3\t浦和\t2010\tj1\t2010-03-06\t2010-03-20\t"),
      std::string::npos);
  EXPECT_NE(records.out.find("\nJ1\tmostPoints\t1\t7\t鹿島\t2010\tj1\t\t\t"), std::string::npos);
  // Wrong arguments end with status 2 and nothing on standard output: a league that does not
  // exist, a name that finds no club, a missing second club.
  for (const char* args : {"all-time j4", "club-history 横浜", "h2h 鹿島", "h2h 鹿島 ヴェルディ"}) {
    const ExportRun run = Run(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.out.empty()) << args;
  }
}

// Every shipped season's own final tables of J1 (each stage), J2 and J3, summed per club under its
// latest name, are the all-time tables.
TEST(ShippedHistory, AllTimeTablesAreTheSumsOfTheSeasonsOwnTables) {
  RecordingPlatform platform{{2027, 12, 31}};
  CMessageWnd reporter;
  CSeasonLibrary library(&reporter, KELVORA_SOURCE_DIR);
  CHistoryShelf shelf(library);
  const CLeagueHistory& history = shelf.Get();
  std::map<std::pair<std::string, std::string>, std::array<int64_t, 6>> sums;
  for (const SeasonDescription& season : library.Catalog().Seasons()) {
    const CSeasonData& store = *library.Get(season.key);
    // Each competition's own final table: a two-stage season's stages add up to its year.
    for (int comp = 0; comp < season.CompetitionCount(); ++comp) {
      const int n = store.GetTeamCount(comp);
      const int rounds = store.GetRoundCount(comp);
      // Rows lie round by round, n to a round, so the final table starts at (rounds - 1) * n: with
      // 4 clubs and 3 rounds, rows 8 to 11. A competition without rounds is left out, as that
      // index would be negative.
      for (int j = 0; rounds > 0 && j < n; ++j) {
        const StandingRow r = store.GetStandingRow(comp, (rounds - 1) * n + j);
        // Skipped before sums is touched, since operator[] would create an entry for a club that
        // has not played.
        if (r.played == 0) continue;
        const std::string club = history.Lineage().ClubOf(season.key, r.name);
        // A mixed group's club counts in its own league.
        std::string league = season.competitions[comp].league;
        if (league == "J2J3") league = history.LeagueOf(season.key, club);
        auto& sum = sums[{league, club}];
        const int64_t add[] = {r.played,
                               r.homeWins + r.awayWins,
                               r.homeDraws + r.awayDraws,
                               r.homeLosses + r.awayLosses,
                               r.goalsFor,
                               r.goalsAgainst};
        for (int k = 0; k < 6; ++k) sum[k] += add[k];
      }
    }
  }
  for (const char* league : {"J1", "J2", "J3"}) {
    const std::vector<AllTimeRow> table = AllTimeTable(history, league);
    ASSERT_FALSE(table.empty()) << league;
    for (const AllTimeRow& row : table) {
      const StandingRow& t = row.total;
      // A club in the table but not in sums gets six zeros here, so the matches it played make the
      // check below fail.
      const auto& sum = sums[{league, t.name}];
      EXPECT_EQ(sum[0], t.played) << league << testtext::Utf8(t.name);
      EXPECT_EQ(sum[1], t.homeWins + t.awayWins);
      EXPECT_EQ(sum[2], t.homeDraws + t.awayDraws);
      EXPECT_EQ(sum[3], t.homeLosses + t.awayLosses);
      EXPECT_EQ(sum[4], t.goalsFor);
      EXPECT_EQ(sum[5], t.goalsAgainst);
      // The points are reckoned from the totals at 3 for a win and 1 for a draw, not added up from
      // the seasons' own points.
      EXPECT_EQ(t.points, 3 * sum[1] + sum[2]);
    }
  }
}

}  // namespace

// A league meeting and a season line name their competition as the command line does: a stage of
// a two-stage season "j1-1st", its year "j1-year", a 2026 group "j1-east".
TEST(ShippedHistory, CompetitionsAreTheCommandLinesCodes) {
  const auto run = [](const std::string& args) {
    return RunExport("--base " KELVORA_SOURCE_DIR " --today 2026-12-19 " + args);
  };
  const ExportRun h2h = run("h2h 鹿島 浦和");
  ASSERT_EQ(h2h.status, 0) << h2h.err;
  // The leading newline and the closing tab tie the text to the start of a line and to whole
  // columns.
  EXPECT_NE(h2h.out.find("\n1993-06-09\t1993\tj1-1st\t"), std::string::npos) << h2h.out;
  const ExportRun history = run("club-history 神戸");
  ASSERT_EQ(history.status, 0) << history.err;
  EXPECT_NE(history.out.find("\n2001\t神戸\tJ1\tj1-year\t"), std::string::npos);
  EXPECT_NE(history.out.find("\n2026\t神戸\tJ1\tj1-west\t"), std::string::npos) << history.out;
}

// A championship won over its legs is the winner's and the runner-up's as the cup view
// decides it: 1993 on aggregate, 2016 on away goals.
TEST(ShippedHistory, ChampionshipsAreWonAsTheirTiesDecide) {
  const struct {
    const char* club;
    const char* season;
    const char* result;
  } cases[] = {{"東京Ｖ", "1993", "チャンピオンシップ:優勝"},
               {"鹿島", "1993", "チャンピオンシップ:準優勝"},
               {"鹿島", "2016", "チャンピオンシップ:優勝"},
               {"浦和", "2016", "チャンピオンシップ:準優勝"}};
  for (const auto& c : cases) {
    const ExportRun run = RunExport(
        "--base " KELVORA_SOURCE_DIR " --today 2026-12-19 club-history " + std::string(c.club));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t line = run.out.find(std::string("\n") + c.season + "\t");
    ASSERT_NE(line, std::string::npos) << c.club << " " << c.season;
    // Cuts out the one line of that season, so a result from another year cannot match. The colon
    // in c.result keeps 優勝 from matching inside 準優勝.
    const std::string text = run.out.substr(line, run.out.find('\n', line + 1) - line);
    EXPECT_NE(text.find(c.result), std::string::npos) << text;
  }
}
