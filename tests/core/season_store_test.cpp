// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "season/TeamFile.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"
#include "support/SeasonStoreTest.h"

namespace {

using namespace fixture;

// The tail of each read error message; the tests put the full path of the file in front of it.
const char kCannotRead[] = "\nファイル を読み出し出来ません.";

struct StoreTest : SeasonStoreTest {};

// Checks one team and one match field by field, so that a shifted column in either reader shows
// up.
TEST_F(StoreTest, ReadsTheMiniSeason) {
  WriteMiniSeason(base);
  const CSeasonData store = Load();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(store.GetTeamCount(kJ1First), 4);
  EXPECT_EQ(store.GetTeam(kJ1First, 1).name, kIwata);
  EXPECT_EQ(store.GetTeam(kJ1First, 1).id, 2);
  EXPECT_EQ(store.GetTeam(kJ1First, 1).homeGround, kNational);
  EXPECT_EQ(store.GetRoundCount(kJ1First), 3);
  // Each J1 round takes 8 slots, however few matches it has: 3 * 8 = 24.
  EXPECT_EQ(store.GetMatchSlotCount(kJ1First), 24);
  EXPECT_EQ(store.GetRoundCount(kJ1Second), 0);
  // The slots per round belong to the competition, so they are known even when no round was read.
  EXPECT_EQ(store.GetMatchesPerRound(kJ1Second), 8);
  EXPECT_EQ(store.GetMatchesPerRound(kJ2), 6);

  // Both arguments count from 0: this is the second match of the second round, which lies in slot
  // 1 * 8 + 1 = 9 of the flat list read further down.
  const MatchRecord m = store.GetMatch(kJ1First, 1, 1);
  EXPECT_EQ(m.league, 1);
  EXPECT_EQ(m.roundNo, 2);
  EXPECT_EQ(m.roundDone, 1);
  EXPECT_EQ(m.month, 3);
  EXPECT_EQ(m.day, 17);
  EXPECT_EQ(m.weekday, kSaturday);
  EXPECT_EQ(m.hour, 15);
  EXPECT_EQ(m.homeTeam, kYokohama);
  EXPECT_EQ(m.awayTeam, kKashima);
  EXPECT_EQ(m.homeId, 4);
  EXPECT_EQ(m.awayId, 1);
  EXPECT_EQ(m.attendance, 12345);
  EXPECT_EQ(m.referee, "ref");
  EXPECT_EQ(m.assistant2, "as2");
  EXPECT_EQ(m.homeGoals, 1);
  EXPECT_EQ(m.minutes, 90);
  EXPECT_EQ(store.GetMatchAt(kJ1First, 9).homeTeam, kYokohama);
  // The unfilled slots of a block stay empty.
  EXPECT_EQ(store.GetMatchAt(kJ1First, 2).roundNo, 0);
  EXPECT_EQ(store.GetMatchAt(kJ1First, 2).homeTeam, "");
}

TEST_F(StoreTest, EachMissingFileIsReportedOnceAndLoadingGoesOn) {
  // The one file present, so that a good file among the missing ones is seen to load.
  base.WriteData("J2Team.txt", CrLf({TeamLine(1, kSapporo)}));
  const CSeasonData store = Load();
  // The cup file is reported only when something needs the cups.
  ASSERT_EQ(platform.messages.size(), 6u);
  EXPECT_EQ(platform.messages[0], base.Path() + "/Data/2001J11Team.txt" + kCannotRead);
  EXPECT_EQ(platform.messages[5], base.Path() + "/Data/2001Toto.txt" + kCannotRead);
  // The list already has seven entries where six messages had come before: asking for the failures
  // covers the cup file as well.
  ASSERT_EQ(store.GetReadFailures().size(), 7u);
  EXPECT_EQ(store.GetReadFailures()[3].path, base.Path() + "/Data/2001J12Match.txt");
  EXPECT_EQ(store.GetReadFailures()[3].error, ENOENT);
  EXPECT_EQ(store.GetTeamCount(kJ2), 1);
  EXPECT_EQ(store.GetRoundCount(kJ1Second), 0);
  EXPECT_EQ(store.GetMatchesPerRound(kJ1Second), 8);
  EXPECT_EQ(store.GetTotoRoundCount(), 0);
  // Asked twice on purpose, as a failed read must not be tried and reported again.
  EXPECT_EQ(store.GetCupMatchCount(), 0);
  EXPECT_EQ(store.GetCupMatchCount(), 0);
  ASSERT_EQ(platform.messages.size(), 7u);  // once
  EXPECT_EQ(platform.messages[6], base.Path() + "/Data/2001Cup.txt" + kCannotRead);
  // J2 has a team but no rounds, and a table exists per round, so there are no rows.
  EXPECT_EQ(store.GetStandingRowCount(kJ2), 0);
  EXPECT_TRUE(store.IsLoaded(DataFile::kTeams, kJ2));
  for (int comp : {kJ1First, kJ1Second, kJ2}) {
    EXPECT_EQ(store.IsLoaded(DataFile::kTeams, comp), comp == kJ2) << comp;
    EXPECT_FALSE(store.IsLoaded(DataFile::kMatches, comp)) << comp;
  }
  EXPECT_FALSE(store.IsLoaded(DataFile::kToto));
  // An index one past the last competition gives false, as for a file that was not read.
  EXPECT_FALSE(store.IsLoaded(DataFile::kTeams, kCompetitionCount));
}

TEST_F(StoreTest, AFileBeyondTheSizeLimitIsReportedWithItsSizeAndNotRead) {
  WriteMiniSeason(base);
  const std::string path = base.Path() + "/Data/2001J11Match.txt";
  // Growing the file keeps its valid text at the front, so nothing but the size can be the reason
  // to reject it. It ends up one byte over: 16,777,217 against 16,777,216.
  std::filesystem::resize_file(path, kMaxDataFileBytes + 1);
  const CSeasonData store = Load();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], path + kCannotRead +
                                      "\nファイルが大きすぎます (16,777,217 バイト、16,777,216 "
                                      "バイトまで).");
  ASSERT_EQ(store.GetReadFailures().size(), 1u);
  // The error code tells a file that is too large from a missing one, which gives ENOENT.
  EXPECT_EQ(store.GetReadFailures()[0].error, EFBIG);
  EXPECT_EQ(store.GetRoundCount(kJ1First), 0);
  EXPECT_EQ(store.GetTeamCount(kJ1First), 4);  // the other files load as usual
}

TEST_F(StoreTest, AFileOfExactlyTheLimitIsRead) {
  WriteMiniSeason(base);
  std::string teams = CrLf({TeamLine(1, kKashima)});
  // Pads the file to the limit itself, which is still allowed. The test looks at team 0 alone,
  // because the padding is text without separators, and such text counts as teams too.
  teams.resize(kMaxDataFileBytes, 'x');
  base.WriteData("J11Team.txt", teams);
  const CSeasonData store = Load();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(store.GetTeam(kJ1First, 0).name, kKashima);
}

TEST_F(StoreTest, TeamFileSkipsCommentsAndBlanksAndKeepsEveryDataLine) {
  // Four data lines follow the comment and the blank line, each with another flaw or extra: a
  // normal line, one without a separator, one with a surplus field and one without its last
  // separator.
  base.WriteData("J11Team.txt", "// teams\r\n\r\n1;" + kKashima + ";A;\r\nno separator\r\n" + "3;" +
                                    kUrawa + ";C;extra;\r\n2;" + kIwata);
  const CSeasonData store = Load();
  ASSERT_EQ(store.GetTeamCount(kJ1First), 4);
  EXPECT_EQ(store.GetTeam(kJ1First, 1).id, 0);  // a line without ";" is a team too
  EXPECT_EQ(store.GetTeam(kJ1First, 1).name, "");
  EXPECT_EQ(store.GetTeam(kJ1First, 2).homeGround, "C");
  EXPECT_EQ(store.GetTeam(kJ1First, 3).id, 2);  // last line without line end
  // A field counts when a ";" closes it. The last line closes its id but not its name, so the id
  // is read and the name is empty.
  EXPECT_EQ(store.GetTeam(kJ1First, 3).name, "");
}

TEST_F(StoreTest, ALongLineIsReadInPiecesThatAreLinesOfTheirOwn) {
  // "1;" and 251 bytes and "x" fill a piece of 254 bytes; ";7;rest;" is the next.
  base.WriteData("J11Team.txt", "1;" + std::string(251, 'n') + "x;7;rest;\r\n2;b;c;\r\n");
  const CSeasonData store = Load();
  // Two pieces of the long line and the normal line after it make three teams.
  ASSERT_EQ(store.GetTeamCount(kJ1First), 3);
  EXPECT_EQ(store.GetTeam(kJ1First, 0).name, "");  // its first piece has a single ";"
  EXPECT_EQ(store.GetTeam(kJ1First, 0).id, 1);
  EXPECT_EQ(store.GetTeam(kJ1First, 1).id, 0);  // an empty field 0
  EXPECT_EQ(store.GetTeam(kJ1First, 1).name, "7");
  EXPECT_EQ(store.GetTeam(kJ1First, 2).name, "b");
}

// Covers the limits of a block: text before the first marker is ignored, notes and blank lines
// take no slot, and surplus match lines do not run into the next block.
TEST_F(StoreTest, BlocksFillTheirSlotsWithoutGapsAndNeverBeyondThem) {
  base.WriteData("J11Team.txt", CrLf({TeamLine(1, kKashima), TeamLine(2, kIwata)}));
  base.WriteData("J2Team.txt", CrLf({TeamLine(1, kSapporo), TeamLine(2, kSendai)}));
  std::vector<std::string> lines = {"before the first marker;",
                                    "[*]",
                                    "1;0;1;0;1;",
                                    MatchLine(3, 10, kKashima, kIwata, 1, 0, 90),
                                    "// note",
                                    "",
                                    MatchLine(3, 10, "unknown", kKashima, 1, 0, 90)};
  // With the two matches above this makes ten lines for eight slots. The lines with i from 0 to 5
  // land in slots 2 to 7, and those with 6 and 7 are dropped.
  for (int i = 0; i < 8; ++i) lines.push_back(MatchLine(3, 11, kIwata, kKashima, i, 0, 90));
  // A marker may have text after it and still opens a block. The third block has a header with no
  // values at all.
  lines.insert(lines.end(),
               {"[*] round 2", "2;7;2;0;0;", MatchLine(4, 1, kSendai, kSapporo, 0, 0, 0), "[*]",
                ";", MatchLine(4, 8, kSapporo, kSendai, 0, 0, 0)});
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  base.WriteData("J11Match.txt", file);
  const CSeasonData store = Load();

  ASSERT_EQ(store.GetRoundCount(kJ1First), 3);
  EXPECT_EQ(store.GetMatchAt(kJ1First, 0).homeId, 1);
  EXPECT_EQ(store.GetMatchAt(kJ1First, 1).homeTeam, "unknown");
  EXPECT_EQ(store.GetMatchAt(kJ1First, 1).homeId, 1);     // first team of the list
  EXPECT_EQ(store.GetMatchAt(kJ1First, 7).homeGoals, 5);  // eight match lines kept
  // Slot 8 is the first of the second block, which starts there no matter how many lines the first
  // one had.
  EXPECT_EQ(store.GetMatchAt(kJ1First, 8).roundNo, 2);    // the ninth is dropped
  // League 2 resolves in the J2 list; header fields reach every match line.
  EXPECT_EQ(store.GetMatchAt(kJ1First, 8).homeId, 2);
  EXPECT_EQ(store.GetMatchAt(kJ1First, 8).header1, 7);
  // A header without field 0 leaves league 0, which also means the J2 list.
  EXPECT_EQ(store.GetMatchAt(kJ1First, 16).league, 0);
  EXPECT_EQ(store.GetMatchAt(kJ1First, 16).homeId, 1);
  EXPECT_EQ(store.GetMatchAt(kJ1First, 16).awayId, 2);
}

// The search looks for roundNo round + 1, starting at slot round * 6 and not at the front. For
// round 0 it passes block 0, which has roundNo 2, and finds block 1. For round 1 it starts at slot
// 6, so it misses the roundNo 2 in block 0 and comes back there just by the fallback.
TEST_F(StoreTest, RoundLookupFindsTheRoundNumberOrFallsBackToTheFirstBlock) {
  base.WriteData("J2Match.txt", CrLf({"[*]", "2;0;2;0;0;", MatchLine(5, 1, "a", "b", 0, 0, 0),
                                      "[*]", "2;0;1;0;0;", MatchLine(5, 8, "c", "d", 0, 0, 0),
                                      "[*]", "2;0;9;0;0;", MatchLine(5, 15, "e", "f", 0, 0, 0)}));
  const CSeasonData store = Load();
  const struct {
    int round, index;
    const char* home;
  } cases[] = {
      {0, 0, "c"},  // roundNo 1 first appears in block 1
      {1, 0, "a"},  // roundNo 2 does not occur from slot 6 on: first block
      {8, 0, "a"},  // roundNo 9 lies before slot 48
      {2, 0, "a"},  // roundNo 3 occurs nowhere
      {0, 1, ""},   // unfilled slot
      {0, 6, ""},   // outside the round
      {-1, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store.GetMatch(kJ2, c.round, c.index).homeTeam, c.home) << c.round << "," << c.index;
  }
}

// An unknown name gives the first team of the list searched, not an empty record, so a caller
// cannot tell a miss from a hit by the result alone.
TEST_F(StoreTest, TeamSearchesFallBackToTheFirstTeam) {
  WriteMiniSeason(base);
  const CSeasonData store = Load();
  EXPECT_EQ(store.FindLeagueTeam(0, kUrawa).id, 3);
  EXPECT_EQ(store.FindLeagueTeam(0, kSendai).name, kKashima);
  EXPECT_EQ(store.FindLeagueTeam(1, kSendai).id, 2);
  // A league number other than 0 searches the J2 list, even one that does not exist, hence 札幌.
  EXPECT_EQ(store.FindLeagueTeam(7, "none").name, kSapporo);
  // The search without a league covers the J2 teams too, but its fallback is the first J1 team.
  EXPECT_EQ(store.FindTeam(kSendai).name, kSendai);
  EXPECT_EQ(store.FindTeam("none").name, kKashima);
}

// Both ways to an id must agree where they could easily differ: an empty list, the name A given
// twice with ids 7 and 9, a team with an empty name, ids of 0 and below, and names that are not in
// the list.
TEST(TeamIdsTest, GiveTheIdsOfTheTeamSearch) {
  const std::vector<std::vector<TeamRecord>> lists = {
      {},
      {{7, "A", ""}, {3, "B", ""}, {9, "A", ""}, {4, "", ""}},
      {{0, "C", ""}, {-2, "D", ""}},
  };
  for (const auto& teams : lists) {
    const TeamIds ids(teams);
    for (const std::string name : {"A", "B", "C", "D", "", "none"})
      EXPECT_EQ(ids.Of(name), FindTeamIn(teams, name).id) << teams.size() << " " << name;
  }
}

TEST_F(StoreTest, OutOfRangeQueriesGiveEmptyRecords) {
  // No file is written first, so even valid competitions have empty lists, and the fallback to the
  // first team has no team to give.
  const CSeasonData store = Load();  // nothing to read at all
  EXPECT_EQ(store.FindTeam("x").name, "");
  EXPECT_EQ(store.FindLeagueTeam(0, "x").id, 0);
  // One value on each side of the valid range.
  for (int comp : {-1, 3}) {
    EXPECT_EQ(store.GetTeamCount(comp), 0);
    EXPECT_EQ(store.GetRoundCount(comp), 0);
    EXPECT_EQ(store.GetMatch(comp, 0, 0).roundNo, 0);
    EXPECT_EQ(store.GetStandingRow(comp, 0).name, "");
    EXPECT_EQ(store.GetAsOfCount(comp).stand.roundNo, 0);
  }
  EXPECT_EQ(store.GetTeam(kJ1First, 0).name, "");
  EXPECT_EQ(store.GetMatch(kJ1First, 0, 0).roundNo, 0);
  EXPECT_EQ(store.GetMatchAt(kJ2, -1).roundNo, 0);
  EXPECT_EQ(store.GetTotoRound(0).totoRound, 0);
  EXPECT_EQ(store.GetTotoMatch(-1).totoNo, 0);
  EXPECT_EQ(store.FormatThousands(0), "0");
  EXPECT_EQ(store.FormatThousands(1000), "1,000");
}

// Headers without match lines still count as rounds. Of the 200 blocks 166 are kept, with 166 * 6
// = 996 slots, and the rest are dropped without an error.
TEST_F(StoreTest, RoundsBeyondTheCapacityAreNotStored) {
  std::string file;
  for (int r = 1; r <= 200; ++r) file += "[*]\r\n2;0;" + std::to_string(r) + ";0;0;\r\n";
  base.WriteData("J2Match.txt", file);
  const CSeasonData store = Load();
  EXPECT_EQ(store.GetRoundCount(kJ2), 166);
  EXPECT_EQ(store.GetMatchSlotCount(kJ2), 996);
}

// A team list holds the clubs its rounds can field: two a match and one resting (J1
// stages of 8 matches: 17, J2 of 6: 13); the clubs beyond would never play.
TEST_F(StoreTest, ClubsBeyondWhatTheRoundsCanFieldAreNotStored) {
  std::string file;
  for (int k = 1; k <= 5000; ++k) file += TeamLine(k, "Club" + std::to_string(k)) + "\r\n";
  for (const char* name : {"J11Team.txt", "J12Team.txt", "J2Team.txt"}) base.WriteData(name, file);
  const CSeasonData store = Load();
  EXPECT_EQ(store.GetTeamCount(kJ1First), 17);
  EXPECT_EQ(store.GetTeamCount(kJ1Second), 17);
  EXPECT_EQ(store.GetTeamCount(kJ2), 13);
  // The teams kept are the first ones in file order, so index 12 is the 13th line.
  EXPECT_EQ(store.GetTeam(kJ2, 12).name, "Club13");
  // 2 * 11 + 1 = 23; the next line would give 200001 by the same sum and is held at kMaxTeams.
  EXPECT_EQ(ClubLimit(11), 23);
  EXPECT_EQ(ClubLimit(100000), kMaxTeams);
}

}  // namespace
