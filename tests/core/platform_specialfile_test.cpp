// SPDX-License-Identifier: GPL-3.0-or-later
// Every reader refuses a file that is no regular file, without blocking: the data
// files, the help files and the settings file.
#include <gtest/gtest.h>

#include "help/HyperText.h"
#include "platform/RegularFile.h"
#include "season/ByteSource.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "settings/ProfileSettings.h"
#include "support/HelpTxtData.h"
#include "support/RecordingPlatform.h"
#include "support/SeasonFixture.h"
#include "support/SpecialFiles.h"

namespace {

namespace fs = std::filesystem;

// Puts each kind of special file where a reader expects a regular one, and checks that the reader
// reports a failure and that its caller can go on. The fixture's platform collects the messages,
// and ExpectUnreadable checks them after a load and empties the list. The byte source is tested
// directly, then through the season store and the help loader; the settings are tested for reading
// and writing.
struct SpecialFileTest : ::testing::Test {
  RecordingPlatform platform{{2001, 12, 31}};
  CMessageWnd reporter;
  TempBaseDir base;

  // Whether exactly one message reported `path` as unreadable.
  void ExpectUnreadable(const std::string& path, SpecialKind kind) {
    // Stops the helper before messages[0] is read from an empty list. It ends only the helper, so
    // the calling test goes on with its next line.
    ASSERT_EQ(platform.messages.size(), 1u) << Name(kind);
    EXPECT_EQ(platform.messages[0], path + "\nファイル を読み出し出来ません.") << Name(kind);
    // The tests call this once for each kind, and the count of one holds only if the list starts
    // empty each time.
    platform.messages.clear();
  }
};

TEST_F(SpecialFileTest, TheByteSourceRefusesAllButARegularFile) {
  const std::string path = base.Path() + "/file";
  for (const SpecialKind kind : kSpecialKinds) {
    const SpecialFile file(kind, path);
    ASSERT_TRUE(file.Made()) << Name(kind);
    // Starts with text in the buffer, so that the empty check below proves a refused read clears
    // what was there.
    std::string bytes = "old";
    const ReadResult result = DataFiles().Read(path, bytes);
    EXPECT_FALSE(result.ok) << Name(kind);
    EXPECT_NE(result.error, 0) << Name(kind);
    EXPECT_TRUE(bytes.empty()) << Name(kind);
  }
  base.WriteFile("file", "regular\n");
  std::string bytes;
  EXPECT_TRUE(DataFiles().Read(path, bytes).ok);
  EXPECT_EQ(bytes, "regular\n");
}

TEST_F(SpecialFileTest, ADataFileInPlaceIsReportedAndTheRestOfTheSeasonLoads) {
  fixture::WriteMiniSeason(base);
  const std::string path = base.Path() + "/Data/2001J2Match.txt";
  for (const SpecialKind kind : kSpecialKinds) {
    // The mini season wrote a regular file here, which must go before a special one can take its
    // name. Removing a path that does not exist is no error, so later passes may find nothing.
    fs::remove(path);
    const SpecialFile file(kind, path);
    const CSeasonData store(&reporter, base.Path());
    ExpectUnreadable(path, kind);
    // Only the J2 match file is unreadable; the J1 teams come from another file and must still be
    // there.
    EXPECT_EQ(store.GetTeamCount(kJ1First), 4) << Name(kind);
  }
}

TEST_F(SpecialFileTest, AHelpFileInPlaceIsReportedAsUnreadable) {
  const HelpTxtData files;
  const std::string topics = files.base + "/TxtData/Topics.txt";
  const std::string included = files.base + "/TxtData/Part.txt";
  for (const SpecialKind kind : kSpecialKinds) {
    {
      // The inner block ends this object's life before Topics.txt is written as a regular file
      // under the same name.
      const SpecialFile file(kind, topics);
      EXPECT_EQ(CHyperText(&reporter).Load(topics), -1) << Name(kind);
      ExpectUnreadable(topics, kind);
    }
    files.Write("Topics.txt", {"f:Part.txt", "[*]", "k1:a", "d:text"});
    const SpecialFile file(kind, included);
    CHyperText help(&reporter);
    // An unreadable topics file makes Load return -1, but an unreadable file named by an "f:" line
    // does not: the message is shown, Load returns 0 and the one topic after it is kept.
    EXPECT_EQ(help.Load(topics), 0) << Name(kind);
    EXPECT_EQ(help.GetTopicCount(), 1) << Name(kind);
    ExpectUnreadable(included, kind);
    // The next pass makes a special file at this path, so the regular one must be gone.
    fs::remove(topics);
  }
}

TEST_F(SpecialFileTest, ASettingsFileInPlaceReadsAsDefaultsAndIsNeverReplaced) {
  for (const SpecialKind kind : kSpecialKinds) {
    CProfileSettings settings;
    settings.SetBaseDir(base.Path());
    const SpecialFile file(kind, settings.GetProfilePath());
    EXPECT_EQ(settings.GetEasyHelpView(), 1) << Name(kind);
    // The write must fail, and the next check shows that no regular file was put in the special
    // file's place.
    EXPECT_FALSE(settings.WriteProfileInt("Settings", "EasyHelpView", 0)) << Name(kind);
    EXPECT_FALSE(fs::is_regular_file(settings.GetProfilePath())) << Name(kind);
  }
}

}  // namespace
