// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking a competition file of the public record: the fields of a match,
// the fixtures still to play, and every contradiction refused with its row named.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "record/CompetitionRecord.h"
#include "support/TempDir.h"

namespace {

// Builds a competition file from this header and a list of rows, reads it with
// ReadCompetitionRecord, and then swaps single rows to make it wrong. Faults are caught at two
// stages: reading refuses rows that contradict each other or the season's ResultRules, and
// CheckRoundRobin holds a record that was read without error to a list of clubs. Both throw
// std::runtime_error, and the tests look for a fragment of its text.
const std::string kHeader =
    ",match_date,section_no,match_index_in_section,start_time,stadium,home_team,home_goal,"
    "away_goal,away_team,status,attendance,home_pk_score,away_pk_score,home_score_ex,"
    "away_score_ex\n";

// Four clubs, one round-robin: three rounds of two matches.
const std::vector<std::string> kRows = {
    "0,2026/02/07,1,1,13:30,味スタ,東,1,1,南,試合終了(5 PK 4),12000,5,4,0,0",
    "1,2026/02/07,1,2,15:00,日産ス,西,2,1,北,試合終了,8000,,,,",
    "2,2026/02/14,2,1,未定,味スタ,東,,,西,ＶＳ,,,,,",
    "3,,2,2,未定,国立,南,,,北,ＶＳ,,,,,",
    "4,2026/02/21,3,1,19:00,日産ス,北,0,3,東,試合終了,5000,,,,",
    "5,2026/02/21,3,2,19:00,国立,西,2,2,南,試合終了(3 PK 1),7000,3,1,0,0"};
const std::vector<std::string> kClubs = {"東", "西", "南", "北"};
// The first flag admits extra time and the second the shoot-out, as the cases with {false, true}
// and {true, false} below show.
const ResultRules kPenaltyEra{true, true};

// Ends every row with a line break, so an empty string in `rows` would become a blank line in the
// file.
std::string File(const std::vector<std::string>& rows) {
  std::string text = kHeader;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

struct CompetitionRecordTest : testing::Test {
  CompetitionRecord Read(const std::vector<std::string>& rows, const ResultRules& rules) {
    return ReadCompetitionRecord(dir.WriteFile("2026_allmatch_result-J1.csv", File(rows)), rules);
  }
  TempDir dir;
};

TEST_F(CompetitionRecordTest, ReadsResultsShootOutsAndFixturesStillToPlay) {
  const CompetitionRecord record = Read(kRows, kPenaltyEra);
  ASSERT_EQ(record.rounds.size(), 3u);
  EXPECT_EQ(record.matchesPerRound, 2);
  const RecordMatch& shootOut = record.rounds[0].matches[0];
  EXPECT_TRUE(shootOut.played);
  // Extra time counts as played because its two score columns hold 0 and 0; blank columns would
  // mean there was none.
  EXPECT_TRUE(shootOut.extraTime);
  EXPECT_TRUE(shootOut.shootOut);
  EXPECT_EQ(shootOut.homeGoals, 1);
  EXPECT_EQ(shootOut.homePenalties, 5);
  EXPECT_EQ(shootOut.awayPenalties, 4);
  EXPECT_EQ(shootOut.attendance, 12000);
  const RecordMatch& fixture = record.rounds[1].matches[0];
  EXPECT_FALSE(fixture.played);
  // An undecided start time reads as hour -1 and a blank attendance as -1, so neither can be taken
  // for midnight or for an empty stadium.
  EXPECT_EQ(fixture.hour, -1);
  EXPECT_EQ(fixture.attendance, -1);
  EXPECT_EQ(record.rounds[1].matches[1].month, 0);  // no date fixed
  EXPECT_NO_THROW(CheckRoundRobin(record, kClubs));
}

TEST_F(CompetitionRecordTest, RefusesWhatContradictsTheRecordOrItsRules) {
  struct Case {
    int row;
    std::string replacement;
    ResultRules rules;
    std::string expected;
  };
  // Each row is wrong in one respect. In the first, row 2 moves to round 3 while row 3 still says
  // round 2. The two 1-1 rows differ only in the extra-time columns: with 0 and 0 the shoot-out is
  // missing, with blanks the match is a draw after 90 minutes. In the two rows with other rules
  // the status text names no shoot-out, so the score columns alone must give it away.
  const Case cases[] = {
      {2, "2,2026/02/14,3,1,未定,味スタ,東,,,西,ＶＳ,,,,,", kPenaltyEra, "round order"},
      {1, "1,2026/02/07,1,2,15:00,日産ス,西,2,,北,試合終了,8000,,,,", kPenaltyEra, "half a score"},
      {1, "1,2026/02/07,1,2,15:00,日産ス,西,2,1,北,試合終了,8000,,,1,", kPenaltyEra,
       "half an extra-time score"},
      {1, "1,2026/02/07,1,2,15:00,日産ス,西,1,1,北,試合終了,8000,,,0,0", kPenaltyEra,
       "level without a shoot-out"},
      {1, "1,2026/02/07,1,2,15:00,日産ス,西,1,1,北,試合終了,8000,,,,", kPenaltyEra, "90' draw"},
      {1, "1,2026/02/07,1,2,15:00,日産ス,西,2,1,北,試合終了,8000,4,3,0,0", kPenaltyEra,
       "a shoot-out that decides nothing"},
      {0,
       "0,2026/02/07,1,1,13:30,味スタ,東,1,1,南,試合終了,12000,5,4,0,0",
       {true, false},
       "a shoot-out in a season without it"},
      {0,
       "0,2026/02/07,1,1,13:30,味スタ,東,1,1,南,試合終了,12000,5,4,0,0",
       {false, true},
       "extra time in a season without it"},
      {4, "4,2026/02/21,3,1,,日産ス,北,0,3,東,試合終了,5000,,,,", kPenaltyEra, "no kick-off"},
      {4, "4,21/02/2026,3,1,19:00,日産ス,北,0,3,東,試合終了,5000,,,,", kPenaltyEra, "not a date"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // A fresh copy for each case keeps one replacement from reaching the next.
    std::vector<std::string> rows = kRows;
    rows[c.row] = c.replacement;
    try {
      Read(rows, c.rules);
      // Reached only if Read did not throw. It does not end the test, so the remaining cases still
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
  std::vector<std::string> longer = kRows;
  // The added row is sound in itself, but it gives round 3 three matches where the other rounds
  // have two.
  longer.push_back("6,2026/02/21,3,3,19:00,国立,西,2,1,南,試合終了,7000,,,,");
  EXPECT_THROW(Read(longer, kPenaltyEra), std::runtime_error);
}

TEST_F(CompetitionRecordTest, HoldsTheRecordToTheClubsOfTheCompetition) {
  struct Case {
    int row;
    std::string replacement;
    std::vector<std::string> clubs;
    std::string expected;
  };
  // An empty replacement keeps the rows as they are, so the fault lies in the club list: one club
  // too few or one too many. In the second case 東 is in both matches of round 1, in the third 西 is
  // in both matches of round 3.
  const Case cases[] = {
      {0, "", {"東", "西", "南"}, "unknown club 北"},
      {1, "1,2026/02/07,1,2,15:00,日産ス,西,2,1,東,試合終了,8000,,,,", kClubs,
       "plays twice in round 1"},
      {4, "4,2026/02/21,3,1,19:00,日産ス,北,0,3,西,試合終了,5000,,,,", kClubs, "plays"},
      {0, "", {"東", "西", "南", "北", "中"}, "中 plays 0 matches"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::vector<std::string> rows = kRows;
    if (!c.replacement.empty()) rows[c.row] = c.replacement;
    // Reading stays outside the try block: these rows must pass the reader, so that the expected
    // error can come only from CheckRoundRobin.
    const CompetitionRecord record = Read(rows, kPenaltyEra);
    try {
      CheckRoundRobin(record, c.clubs);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

}  // namespace
