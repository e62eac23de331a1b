// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the kelvora-export binary of the same build on fixture seasons.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ExportRunner.h"
#include "support/MadeUpSeason.h"
#include "support/SeasonFixture.h"
#include "support/SpecialFiles.h"
#include "support/TwoStageFixture.h"

namespace {

// Drives the command line from outside: a test builds a string of options and a command, has it
// run, and judges the exit status, standard output and standard error that come back. Most tests
// share a fixture that writes a small season into a temporary folder, and several remove, replace
// or add data files there before the run. Others point --base at the source tree to read the
// shipped seasons. The expected statuses are 0 for success, 1 when a needed data file cannot be
// read and 2 for arguments that are refused. The title row below is shared by the standings, form
// and home/away checks.
const char kHeader[] =
    "rank\tname\tplayed\twins\tdraws\tlosses\tpoints\tgoalsFor\tgoalsAgainst\tgoalDifference\n";

// GoogleTest builds a new fixture object for each test, so a test may delete or overwrite files
// under base without disturbing the next one.
struct ExportTest : ::testing::Test {
  void SetUp() override {
    // A fatal assertion in SetUp keeps the test body from running, so a missing binary gives one
    // clear failure instead of a series of misleading ones.
    ASSERT_TRUE(std::filesystem::exists(ExportBinary())) << ExportBinary();
    fixture::WriteMiniSeason(base);
  }
  TempBaseDir base;
};

TEST_F(ExportTest, StandingsOfTheMiniSeasonAsWorkedOutByHand) {
  // Ties share a place (1, 2, 2, 4), the later team of the file first; 磐田's
  // V-goal win is worth 2 points.
  const ExportRun run = RunExport("--base " + base.Path() + " --today 2001-12-31 standings j1-1st");
  EXPECT_EQ(run.status, 0) << run.err;
  // 鹿島 has 3 points for a win and 1 for a draw, 4 in all. 横浜 (two draws) and 磐田 (one V-goal win)
  // are level on 2 points, 2 goals and difference 0, so both are placed 2 and 浦和 follows as 4.
  EXPECT_EQ(run.out, std::string(kHeader) +
                         "1\t鹿島\t2\t1\t1\t0\t4\t3\t2\t1\n"
                         "2\t横浜\t2\t0\t2\t0\t2\t2\t2\t0\n"
                         "2\t磐田\t2\t1\t0\t1\t2\t2\t2\t0\n"
                         "4\t浦和\t2\t0\t1\t1\t1\t1\t2\t-1\n");
}

TEST_F(ExportTest, StandingsAfterAGivenRoundAndDay) {
  const std::string afterOne = std::string(kHeader) +
                               "1\t鹿島\t1\t1\t0\t0\t3\t2\t1\t1\n"
                               "2\t横浜\t1\t0\t1\t0\t1\t1\t1\t0\n"
                               "2\t浦和\t1\t0\t1\t0\t1\t1\t1\t0\n"
                               "4\t磐田\t1\t0\t0\t1\t0\t1\t2\t-1\n";
  // The trailing 1 asks for the table after round 1. The second run reaches the same table through
  // the date alone, and gives its options in the other order, so neither order may matter.
  EXPECT_EQ(RunExport("--base " + base.Path() + " standings j1-1st 1").out, afterOne);
  // On 12 March 2001 only the first round has been played.
  EXPECT_EQ(RunExport("--today 2001-03-12 --base " + base.Path() + " standings j1-1st").out,
            afterOne);
}

TEST_F(ExportTest, OtherTablesInUtf8) {
  const ExportRun teams = RunExport("--base " + base.Path() + " teams j2");
  EXPECT_EQ(teams.out, "id\tname\thomeGround\n1\t札幌\t国立\n2\t仙台\t国立\n");
  const ExportRun toto = RunExport("--base " + base.Path() + " toto-rounds");
  // The text up to the first newline is the whole title row, so a column added, dropped or moved
  // fails here.
  EXPECT_EQ(toto.out.substr(0, toto.out.find('\n')),
            "totoRound\tj1RoundNo\tj2RoundNo\ttotalUnits\ttotalSlips\tcarryOver\tprize1Count\t"
            "prize1Amount\tprize2Count\tprize2Amount\tprize3Count\tprize3Amount\thomeWinCount\t"
            "drawCount\tawayWinCount\tresultSum");
  // The newline at each end pins the complete row: an additional or missing field would break the
  // match.
  EXPECT_NE(toto.out.find("\n1\t1\t1\t12000\t6000\t0\t1\t1000000\t2\t50000\t3\t1000\t1\t1\t1\t3\n"),
            std::string::npos);
  const ExportRun matches = RunExport("--base " + base.Path() + " matches j1-1st");
  EXPECT_NE(matches.out.find("\t3\t10\t土\t15\t0\t鹿島\t磐田\t国立\t晴\t12345\tref\t"),
            std::string::npos);
  // Each output line ends in a newline, so the count is one title row plus 24 match rows.
  EXPECT_EQ(std::count(matches.out.begin(), matches.out.end(), '\n'), 1 + 24);
  const ExportRun totoMatches = RunExport("--base " + base.Path() + " toto-matches");
  EXPECT_EQ(std::count(totoMatches.out.begin(), totoMatches.out.end(), '\n'), 1 + 13);
}

TEST_F(ExportTest, WrongArgumentsPrintTheUsageAndExitWith2) {
  // Each entry follows "--base <folder> ", so the empty one means no command at all, and the lone
  // "--base" is an option without its value. Round 0 and round 4 are refused although round 1 is
  // accepted elsewhere. 2001-02-30 and 2001-04-31 have a plausible month and day but do not exist
  // in the calendar.
  const char* cases[] = {"",
                         "standings",
                         "standings j3",
                         "standings j1-1st 4",
                         "standings j1-1st 0",
                         "standings j1-1st x",
                         "teams j2 extra",
                         "toto-rounds j2",
                         "nothing",
                         "--today 2001-13-01 teams j2",
                         "--today yesterday teams j2",
                         "--today 2001-02-30 teams j2",
                         "--today 2001-04-31 teams j2",
                         "--base",
                         "--colour teams j2"};
  for (const char* args : cases) {
    const ExportRun run = RunExport("--base " + base.Path() + " " + args);
    EXPECT_EQ(run.status, 2) << args;
    // Usage for a wrong call belongs on standard error only, so that output redirected to a file
    // never holds usage text in place of a table.
    EXPECT_TRUE(run.out.empty()) << args;
    EXPECT_NE(run.err.find("usage: kelvora-export"), std::string::npos) << args;
  }
}

// The unreadable files are named on stderr whatever is asked; a command fails only when
// it prints from one of them (a record view needs no toto file).
TEST_F(ExportTest, AnUnreadableFileIsReportedAndFailsOnlyTheCommandsThatNeedIt) {
  std::filesystem::remove(base.Path() + "/Data/2001Toto.txt");
  // The regular file has to go first, because create_directory cannot make a folder where a file
  // of that name exists.
  std::filesystem::remove(base.Path() + "/Data/2001J2Match.txt");
  std::filesystem::create_directory(base.Path() + "/Data/2001J2Match.txt");
  // Compared as a whole below, so the two lines must come in this order, once each, even for
  // commands that exit with 0.
  const std::string reported = base.Path() + "/Data/2001J2Match.txt: Is a directory\n" +
                               base.Path() + "/Data/2001Toto.txt: No such file or directory\n";
  // Status 1 means that the command was understood but its data could not be read, unlike the 2
  // for wrong arguments. 観客動員 is among the failures, so that view depends on an unreadable file
  // too, while the J1 views do not.
  const struct {
    const char* args;
    int status;
  } cases[] = {
      {"teams j1-1st", 0},          {"teams j2", 0},
      {"matches j1-2nd", 0},        {"standings j1-1st", 0},
      {"view 2001J11st順位表", 0},  {"matches j2", 1},
      {"standings j2", 1},          {"toto-rounds", 1},
      {"toto-matches", 1},          {"view 2001J2対戦表", 1},
      {"view 2001TOTOの配当", 1},   {"view 2001J11st星取表", 0},
      {"view 2001J1年間順位表", 0}, {"view 2001カップ戦・チャンピオンシップ", 0},
      {"view 2001J2星取表", 1},     {"view 2001観客動員", 1},
  };
  for (const auto& c : cases) {
    const ExportRun run = RunExport("--base " + base.Path() + " " + c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    // Output is empty exactly when the command fails, so a failing command may not print part of a
    // table first.
    EXPECT_EQ(run.out.empty(), c.status != 0) << c.args;
    EXPECT_EQ(run.err, reported) << c.args;
  }
}

// Competition codes in any case; clubs as the find bar folds them; only calendar dates.
TEST_F(ExportTest, NamesAreMatchedAsTheProgramMatchesThem) {
  const std::string shipped = std::string("--base ") + KELVORA_SOURCE_DIR + " ";
  // The typed club names differ from the exact ones in width (F for Ｆ), in width and case (f for
  // Ｆ), or in case within the wide letters (ｃ for Ｃ).
  const struct {
    const char* typed;
    const char* exact;
  } cases[] = {
      {"standings J1-1ST", "standings j1-1st"},
      {"standings J1-Year", "standings j1-year"},
      {"chart points J2", "chart points j2"},
      {"grid J1-2nd", "grid j1-2nd"},
      {"club F東京", "club Ｆ東京"},
      {"club f東京", "club Ｆ東京"},
      {"club ｃ大阪", "club Ｃ大阪"},
  };
  for (const auto& c : cases) {
    const ExportRun typed = RunExport(shipped + c.typed);
    EXPECT_EQ(typed.status, 0) << c.typed << typed.err;
    // Without this check, two runs that both printed nothing would compare as equal on the next
    // line.
    EXPECT_GT(std::count(typed.out.begin(), typed.out.end(), '\n'), 10) << c.typed;
    EXPECT_EQ(typed.out, RunExport(shipped + c.exact).out) << c.typed;
  }
  // 2000 is divisible by 400 and so has a 29 February; 2001 has none. The pair shows that the
  // check follows the leap year rule and not a fixed limit of 28 or 29 days.
  const ExportRun leap = RunExport("--base " + base.Path() + " --today 2000-02-29 teams j2");
  EXPECT_EQ(leap.status, 0) << leap.err;
  const ExportRun impossible = RunExport("--base " + base.Path() + " --today 2001-02-29 teams j2");
  EXPECT_EQ(impossible.status, 2);
  EXPECT_NE(impossible.err.find("\"2001-02-29\" is no date"), std::string::npos) << impossible.err;
}

// A named pipe, a device or a socket in a data file's place is named and skipped: no
// command waits on it.
TEST_F(ExportTest, ASpecialFileInPlaceOfADataFileBlocksNoCommand) {
  const std::string path = base.Path() + "/Data/2001J2Team.txt";
  for (const SpecialKind kind : {SpecialKind::kFifo, SpecialKind::kDevice, SpecialKind::kSocket}) {
    // Clears the fixture's regular file on the first pass and whatever is left at the path on
    // later ones, so that the special file can be created there.
    std::filesystem::remove(path);
    const SpecialFile file(kind, path);
    for (const char* args : {"teams j1-1st", "standings j2", "view 2001J11st順位表"}) {
      const ExportRun run = RunExport("--base " + base.Path() + " " + args);
      // Opening a named pipe for reading normally waits for a writer, so getting as far as this
      // check already shows that the command did not hang. The exit status is left unchecked.
      EXPECT_EQ(run.err, path + ": Not a regular file\n") << Name(kind) << " " << args;
    }
  }
}

TEST_F(ExportTest, HelpPrintsTheUsageAndSucceeds) {
  // Help is answered before the data matters: with the base /nowhere standard error still stays
  // empty, although missing data files are otherwise named there. Asked-for help goes to standard
  // output with status 0, unlike the usage printed for a wrong call.
  for (const char* args :
       {"--help", "-h", "--base /nowhere --help", "--season 2002 --today 2002-05-01 -h"}) {
    const ExportRun run = RunExport(args);
    EXPECT_EQ(run.status, 0) << args;
    EXPECT_NE(run.out.find("usage: kelvora-export"), std::string::npos) << args;
    EXPECT_NE(run.out.find("toto-matches"), std::string::npos) << args;
    EXPECT_TRUE(run.err.empty()) << args;
  }
}

TEST_F(ExportTest, TheBaseFolderDefaultsToTheWorkingDirectory) {
  // The cd takes place in the shell that runs the command, so the test process keeps its own
  // working directory. ExportBinary() must give a path that still resolves after the cd.
  const ExportRun run = RunCommand("cd " + base.Path() + " && " + ExportBinary() + " teams j2");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("札幌"), std::string::npos);
}

TEST_F(ExportTest, SeasonOptionReadsThatSeasonsFiles) {
  // The mini season's J2 again as 1999's, with other clubs.
  for (const char* name : {"J11Team.txt", "J12Team.txt", "J11Match.txt", "J12Match.txt"}) {
    std::filesystem::copy_file(base.Path() + "/Data/2001" + name,
                               base.Path() + "/Data/1999" + name);
  }
  // The ids are swapped against 2001, where 1 is 札幌 and 2 is 仙台, so reading the wrong season's
  // file shows up in the output. The temporary stream is destroyed at the end of the statement,
  // which flushes and closes the file before the command reads it.
  std::ofstream(base.Path() + "/Data/1999J2Team.txt", std::ios::binary)
      << "1;" << fixture::kSendai << ";x;\r\n2;" << fixture::kSapporo << ";y;\r\n";
  std::filesystem::copy_file(base.Path() + "/Data/2001J2Match.txt",
                             base.Path() + "/Data/1999J2Match.txt");
  const ExportRun teams = RunExport("--base " + base.Path() + " --season 1999 teams j2");
  EXPECT_EQ(teams.status, 0) << teams.err;
  EXPECT_EQ(teams.out, "id\tname\thomeGround\n1\t仙台\tx\n2\t札幌\ty\n");
  // A past season counts every played match whatever --today says; no toto file is read.
  const ExportRun table =
      RunExport("--base " + base.Path() + " --today 2001-03-12 --season 1999 standings j1-1st");
  EXPECT_EQ(table.status, 0) << table.err;
  // With the 2001 files this date leaves 鹿島 at 1 match and 3 points; here both matches count,
  // giving 2 matches and 4 points.
  EXPECT_NE(table.out.find("\n1\t鹿島\t2\t1\t1\t0\t4\t"), std::string::npos) << table.out;
  EXPECT_EQ(RunExport("--base " + base.Path() + " --season 1999 toto-rounds").status, 0);
  // A view takes the season of its title.
  const ExportRun view = RunExport("--base " + base.Path() + " view 1999J2順位表");
  EXPECT_EQ(view.status, 0) << view.err;
  EXPECT_NE(view.out.find("\t仙台\t"), std::string::npos);
  // 2015 is a known season whose files are absent from this folder, hence status 1 and a named
  // file, not the 2 of an unknown season.
  const ExportRun missing = RunExport("--base " + base.Path() + " --season 2015 teams j2");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("/Data/2015J11Team.txt: No such file"), std::string::npos);
  EXPECT_EQ(missing.err.find("Toto"), std::string::npos);
}

TEST_F(ExportTest, AnUnknownSeasonIsNamedAndExitsWith2) {
  for (const char* season : {"1998", "2017", "20011", "201", "abcd", ""}) {
    // The single quotes matter for the empty season: without them the shell would drop it and
    // --season would take "teams" as its value.
    const ExportRun run =
        RunExport("--base " + base.Path() + " --season '" + season + "' teams j2");
    EXPECT_EQ(run.status, 2) << season;
    EXPECT_TRUE(run.out.empty()) << season;
    EXPECT_NE(run.err.find(std::string("unknown season \"") + season + "\""), std::string::npos)
        << run.err;
  }
  // Here --season is the last word, so its value is absent altogether, which differs from the
  // empty value in the loop.
  EXPECT_EQ(RunExport("--base " + base.Path() + " --season").status, 2);
}

// The cups of every shipped season: a line per match under the column titles, the
// championship first where one was played.
TEST_F(ExportTest, CupsOfEverySeason) {
  // This local string hides the fixture's base member, so the runs read the shipped files and not
  // the temporary folder.
  const std::string base = std::string("--base ") + KELVORA_SOURCE_DIR + " ";
  const struct {
    int year, matches;
    bool championship;
  } seasons[] = {{1999, 54, true},  {2000, 56, true}, {2001, 58, true}, {2002, 57, false},
                 {2003, 51, false}, {2004, 59, true}, {2015, 59, true}, {2016, 59, true}};
  for (const auto& s : seasons) {
    const ExportRun run = RunExport(base + "--season " + std::to_string(s.year) + " cups");
    EXPECT_EQ(run.status, 0) << s.year << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), s.matches + 1) << s.year;
    // Skips the title row, so that starts_with looks at the first match row. 2002 and 2003 are the
    // seasons expected to start with another competition.
    const std::string first = run.out.substr(run.out.find('\n') + 1);
    EXPECT_EQ(first.starts_with("チャンピオンシップ\t"), s.championship) << s.year;
  }
}

// The chart series of the shipped season: a row per club in legend order with its
// value after each round; rounds after --today are left empty.
TEST_F(ExportTest, ChartCommandsPrintTheChartSeries) {
  const std::string base = std::string("--base ") + KELVORA_SOURCE_DIR + " ";
  const ExportRun places = RunExport(base + "chart positions j2");
  EXPECT_EQ(places.status, 0) << places.err;
  // Counted in bytes: "name" is 4, rounds 1 to 9 take a tab and one digit each (18), and rounds 10
  // to 44 a tab and two digits (105), 127 in all. This pins the title row to 44 round columns.
  EXPECT_EQ(places.out.substr(0, places.out.find('\n')).size(), 4 + 9 * 2 + 35 * 3);
  EXPECT_NE(places.out.find("\n京都\t5\t4\t2\t1\t"), std::string::npos) << places.out;
  // 山形 opens the next row, so the three values before the newline are the final ones of the row
  // above it.
  EXPECT_NE(places.out.find("\t2\t3\t2\n山形"), std::string::npos);  // 仙台, second
  const ExportRun year = RunExport(base + "chart points j1-year");
  // Seven bytes are two characters of three UTF-8 bytes each and the tab, so this names the first
  // club in legend order.
  EXPECT_EQ(year.out.substr(year.out.find('\n') + 1, 7), "磐田\t");
  EXPECT_NE(year.out.find("\t36\t39\t"), std::string::npos);  // on over the boundary
  // The inner find locates the second newline, so the search covers only the title row and the
  // first club's row.
  EXPECT_NE(year.out.substr(0, year.out.find("\n", year.out.find('\n') + 1)).find("\t71"),
            std::string::npos);
  const ExportRun june = RunExport(base + "--today 2001-04-15 chart positions j1-1st");
  // Empty rounds keep their tabs, so a row has the same number of columns whatever the date.
  EXPECT_NE(june.out.find("\t\t\t\n"), std::string::npos);  // the later rounds empty
  const ExportRun crowds = RunExport(base + "chart attendance");
  EXPECT_EQ(crowds.status, 0) << crowds.err;
  EXPECT_EQ(crowds.out.substr(0, crowds.out.find('\n')),
            "league\tname\thomeMatches\taverage\ttotal\thighest\tlowest");
  // The average is rounded to the nearest whole number: 400799 / 15 is 26719.93, printed as 26720,
  // where truncation would give 26719.
  EXPECT_NE(crowds.out.find("\nJ1\t浦和\t15\t26720\t400799\t60553\t16808\n"), std::string::npos)
      << crowds.out;
  for (const char* args : {"chart", "chart positions", "chart positions j3", "chart attendance j2",
                           "chart heights j2", "chart points j1-1st 3"}) {
    const ExportRun wrong = RunExport(base + args);
    EXPECT_EQ(wrong.status, 2) << args;
    EXPECT_TRUE(wrong.out.empty()) << args;
  }
}

TEST_F(ExportTest, TitlePrintsTheCaptionWithTheRoundTheTablesStandAfter) {
  const std::string base = std::string("--base ") + KELVORA_SOURCE_DIR + " --today 2001-06-30 ";
  // On 30 June the last finished round is the 12th, of 23 June. The year table gives the day but
  // no round number, and the 2nd stage gets its bare title. The month is padded to two places,
  // hence the space before the 6.
  const std::pair<const char*, const char*> cases[] = {
      {"2001J11st順位表", "2001J11st順位表 (第12節  6月23日終了時)\n"},
      {"2001J11st勝点推移", "2001J11st勝点推移 (第12節  6月23日終了時)\n"},
      {"2001J12nd対戦表", "2001J12nd対戦表\n"},
      {"2001J1年間順位表", "2001J1年間順位表 ( 6月23日終了時)\n"},
  };
  for (const auto& [title, caption] : cases) {
    const ExportRun run = RunExport(base + "title " + title);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, caption);
  }
  EXPECT_EQ(RunExport(base + "title nothing").status, 2);
}

TEST_F(ExportTest, TheRecordCommandsPrintTheRecordViews) {
  // Written into the folder that SetUp has already filled with the mini season, so it must come
  // before the first run.
  fixture::WriteTwoStageSeason(base);
  const ExportRun year = RunExport("--base " + base.Path() + " standings j1-year");
  EXPECT_EQ(year.status, 0) << year.err;
  // sizeof counts the terminating zero, so sizeof kHeader - 2 is the index of the final newline,
  // and the additional titles are inserted just before it.
  EXPECT_EQ(year.out.substr(0, year.out.find('\n') + 1),
            std::string(kHeader).insert(sizeof kHeader - 2,
                                        "\tvWins\tfirstStageRank\tsecondStageRank\tmarks"));
  // Three wins and two draws make 3 * 3 + 2 = 11 points, which fits the 0 under vWins, and 9 - 6
  // gives the difference 3. The 1 and 2 before the marks are the places in the two stages.
  EXPECT_NE(year.out.find("1\t鹿島\t6\t3\t2\t1\t11\t9\t6\t3\t0\t1\t2\t1st優勝 年間王者\n"),
            std::string::npos)
      << year.out;
  // As of this date the year is still open, so the mark of the year's champion must not appear
  // yet.
  const ExportRun june =
      RunExport("--base " + base.Path() + " --today 2001-08-18 standings j1-year");
  EXPECT_EQ(june.out.find("年間王者"), std::string::npos);
  EXPECT_EQ(RunExport("--base " + base.Path() + " standings j1-year 2").status, 0);
  EXPECT_EQ(RunExport("--base " + base.Path() + " standings j1-year 7").status, 2);
  const ExportRun club = RunExport("--base " + base.Path() + " club 磐田");
  EXPECT_EQ(club.status, 0);
  // The V in 1V-0 and in ○V marks a win in extra time. The round is padded to two places, hence
  // the space before the 2.
  EXPECT_NE(club.out.find("J1 1st\t 2\t03/17\t土\tH\t横浜\t1V-0\t○V"), std::string::npos)
      << club.out;
  const ExportRun unknown = RunExport("--base " + base.Path() + " club 清水");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("no club is named \"清水\""), std::string::npos);
  for (const char* what : {"cups", "grid j1-2nd", "attendance"}) {
    const ExportRun run = RunExport("--base " + base.Path() + " " + what);
    EXPECT_EQ(run.status, 0) << what << run.err;
    EXPECT_GT(std::count(run.out.begin(), run.out.end(), '\n'), 3) << what;
  }
  // A match settled on penalties keeps its drawn score, with the shoot-out in brackets after it.
  EXPECT_NE(RunExport("--base " + base.Path() + " cups").out.find("0-0(PK1-3)"), std::string::npos);
}

TEST_F(ExportTest, FanCommandsPrintTheirTablesAsOfTheDate) {
  fixture::WriteTwoStageSeason(base);
  const std::string run = "--base " + base.Path() + " ";
  const ExportRun race = RunExport(run + "race j1-1st");
  EXPECT_EQ(race.status, 0) << race.err;
  // With no match left, maxPoints equals points in every row. The last column gives the round
  // after which the place was certain: 鹿島 had the title after round 2, one round before the end.
  EXPECT_EQ(race.out,
            "rank\tname\tpoints\tmaxPoints\tclinched\tclinchedRound\n"
            "1\t鹿島\t7\t7\tchampion\t2\n2\t磐田\t5\t5\t\t\n3\t横浜\t2\t2\t\t\n"
            "4\t浦和\t1\t1\t\t\n");
  const ExportRun early = RunExport(run + "--today 2001-03-10 race j1-1st");
  // One round played and two to come: 3 points now and at most 3 + 2 * 3 = 9. Nothing is clinched,
  // so the last two columns are empty.
  EXPECT_NE(early.out.find("1\t鹿島\t3\t9\t\t\n"), std::string::npos) << early.out;
  const ExportRun form = RunExport(run + "form j1-year");
  EXPECT_EQ(form.out.substr(0, form.out.find('\n') + 1),
            std::string(kHeader).insert(sizeof kHeader - 2, "\tresults"));
  // Only the last five of the six matches count, oldest first: ○△●△○ is 3 + 1 + 0 + 1 + 3 = 8
  // points, against 11 for the whole year.
  EXPECT_NE(form.out.find("\t鹿島\t5\t2\t2\t1\t8\t7\t5\t2\t○△●△○\n"), std::string::npos)
      << form.out;
  EXPECT_NE(RunExport(run + "form j1-2nd 3").out.find("1\t浦和\t3\t2\t0\t1\t6\t"),
            std::string::npos);
  const ExportRun home = RunExport(run + "home j1-year");
  EXPECT_EQ(home.out.substr(0, home.out.find('\n') + 1), kHeader);
  EXPECT_NE(home.out.find("1\t鹿島\t4\t3\t1\t0\t10\t8\t2\t6\n"), std::string::npos) << home.out;
  // The home and away rows add up to the year's row for 鹿島: 4 + 2 matches, 10 + 1 points, 8 + 1
  // goals for and 2 + 4 against.
  EXPECT_NE(RunExport(run + "away j1-year").out.find("\t鹿島\t2\t0\t1\t1\t1\t1\t4\t-3\n"),
            std::string::npos);
  const ExportRun stack = RunExport(run + "chart stack j1-1st");
  EXPECT_EQ(stack.status, 0) << stack.err;
  // 磐田's two wins make 5 points and not 6, because one of them came in extra time and is worth 2.
  EXPECT_NE(stack.out.find("place\tname\twins\tdraws\tlosses\tpoints\tmaxPoints\n"
                           "1\t鹿島\t2\t1\t0\t7\t7\n2\t磐田\t2\t0\t1\t5\t5\n"),
            std::string::npos)
      << stack.out;
  // The first two form lengths lie just outside the accepted 3 to 10; the last two commands lack
  // their competition.
  for (const char* wrong :
       {"form j2 2", "form j2 11", "form j2 x", "race j3", "home", "chart stack"}) {
    const ExportRun bad = RunExport(run + wrong);
    EXPECT_EQ(bad.status, 2) << wrong;
    EXPECT_NE(bad.err.find("usage:"), std::string::npos) << wrong;
  }
}

TEST(ExportSeasonsTest, ASeasonAddedByItsFilesIsListedAndExported) {
  TempBaseDir base;
  fixture::WriteMiniSeason(base);
  fixture::WriteMadeUpSeason(base);
  const ExportRun seasons = RunExport("--base " + base.Path() + " seasons");
  EXPECT_EQ(seasons.status, 0) << seasons.err;
  EXPECT_NE(seasons.out.find("season\tcompetitions\n1999\tj1-1st j1-2nd j1-year j2\n"),
            std::string::npos)
      << seasons.out;
  // Matching the end of the output pins the order as well: the added season comes last, with a
  // single competition code.
  EXPECT_TRUE(seasons.out.ends_with("2016\tj1-1st j1-2nd j1-year j2\n2031\tj1\n")) << seasons.out;
  const ExportRun table =
      RunExport("--base " + base.Path() + " --today 2031-12-31 --season 2031 standings J1");
  EXPECT_EQ(table.status, 0) << table.err;
  // 浦和 and 鹿島 both have 4 points but do not share a place, because the goal difference of 3
  // against 1 separates them.
  EXPECT_EQ(table.out, std::string(kHeader) +
                           "1\t浦和\t2\t1\t1\t0\t4\t4\t1\t3\n"
                           "2\t鹿島\t2\t1\t1\t0\t4\t3\t2\t1\n"
                           "3\t横浜\t2\t0\t2\t0\t2\t2\t2\t0\n"
                           "4\t磐田\t2\t0\t0\t2\t0\t1\t5\t-4\n");
  // Its competitions are its own: no stages, no J2.
  for (const char* comp : {"j1-1st", "j2", "j1-year"}) {
    const ExportRun wrong = RunExport("--base " + base.Path() + " --season 2031 standings " + comp);
    EXPECT_EQ(wrong.status, 2) << comp;
  }
  // An unknown season is refused even by the command that only lists seasons.
  EXPECT_EQ(RunExport("--base " + base.Path() + " --season 2032 seasons").status, 2);
  // Its views are found by their titles too.
  const ExportRun view =
      RunExport("--base " + base.Path() + " --today 2031-12-31 view 2031J1星取表");
  EXPECT_EQ(view.status, 0) << view.err;
  EXPECT_EQ(std::count(view.out.begin(), view.out.end(), '\n'), 1 + 4) << view.out;
  const ExportRun title = RunExport("--base " + base.Path() + " title 2031J1勝点推移");
  EXPECT_EQ(title.status, 0) << title.err;
  EXPECT_TRUE(title.out.starts_with("2031J1勝点推移")) << title.out;
}

// Every shipped season's views are found by their titles, an autumn-spring season's and
// the fans' tables of a season of its own competitions among them.
TEST(ExportSeasonsTest, TheViewsOfEveryShippedSeasonAreFoundByTheirTitles) {
  const std::string base = std::string("--base ") + KELVORA_SOURCE_DIR + " --today 2026-12-31 ";
  // The line counts include the title row. Most tables have a row per club, but the 2014J3
  // standings hold all 33 rounds of 12 clubs, 396 rows. The 2026/27 view is found and succeeds
  // with nothing below its title row.
  const struct {
    const char* title;
    int lines;
  } views[] = {{"2024J1ホーム成績", 1 + 20},
               {"2021J1星取表", 1 + 20},
               {"2014J3順位表", 1 + 12 * 33},
               {"2026/27J3順位表", 1}};
  for (const auto& v : views) {
    const ExportRun run = RunExport(base + "view " + v.title);
    EXPECT_EQ(run.status, 0) << v.title << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), v.lines) << v.title;
  }
  // The slash in 2026/27 is part of the season's name and must survive the lookup by title.
  const ExportRun title = RunExport(base + "title 2026/27J1順位推移");
  EXPECT_EQ(title.status, 0) << title.err;
  EXPECT_TRUE(title.out.starts_with("2026/27J1順位推移")) << title.out;
}

}  // namespace
