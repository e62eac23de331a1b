// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program takes its files from: a data folder it is started in, or the
// installed copy beside its executable with the user's settings and updated records.
#include <gtest/gtest.h>

#include <filesystem>

#include "season/DataFolder.h"
#include "season/SeasonCatalog.h"
#include "season/SeasonData.h"
#include "settings/ProfileSettings.h"
#include "settings/StartFolders.h"
#include "support/SeasonFixture.h"

namespace {

namespace fs = std::filesystem;

// A prefix with bin/ and share/kelvora/Data, a working folder of each kind and the
// user's XDG folders, all in one temporary folder.
struct StartFoldersTest : ::testing::Test {
  void SetUp() override {
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/kelvora/Data");
    fs::create_directories(root / "repo/Data");
    fs::create_directories(root / "home");
  }
  StartPlaces Places(const fs::path& working, const fs::path& executable) const {
    return {working.string(), executable.string(), (root / "config").string(),
            (root / "data").string()};
  }

  TempDir temp;
  const fs::path root = fs::canonical(temp.Path());
  const fs::path installed = root / "usr/share/kelvora";
  const fs::path program = root / "usr/bin/kelvora";
  const std::string userConfig = (root / "config/kelvora").string();
};

TEST_F(StartFoldersTest, EachWorkingFolderGetsItsBaseSettingsAndUpdates) {
  struct Case {
    const char* what;
    fs::path working;
    fs::path executable;
    fs::path base;
    bool installed;
  };
  const Case cases[] = {
      {"a data folder, whatever is installed", root / "repo", program, root / "repo", false},
      {"no data here: the installed copy", root / "home", program, installed, true},
      {"started in the installed folder itself", installed, program, installed, true},
      {"another prefix, without its data", root / "home", root / "opt/kv/bin/kelvora",
       root / "home", false},
      {"a build folder: nothing beside it", root / "home", root / "repo/build/kelvora",
       root / "home", false},
      {"no executable known", root / "home", {}, root / "home", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StartFolders folders = FindStartFolders(Places(c.working, c.executable));
    EXPECT_EQ(folders.base, c.base.string());
    EXPECT_EQ(folders.installed, c.installed);
    // A data folder's own files stay as they are: updates live in the user's folder.
    EXPECT_EQ(folders.updates, (root / "data/kelvora/Data").string());
    if (c.installed) {
      EXPECT_EQ(folders.settings, userConfig);
      EXPECT_EQ(folders.settingsFallback, "");
    } else {
      EXPECT_EQ(folders.settings, c.working.string());
      EXPECT_EQ(folders.settingsFallback, userConfig);
    }
  }
}

TEST_F(StartFoldersTest, AMovedPrefixFindsItsDataBesideItsOwnBin) {
  fs::rename(root / "usr", root / "moved");
  const StartFolders folders = FindStartFolders(Places(root / "home", root / "moved/bin/kelvora"));
  EXPECT_TRUE(folders.installed);
  EXPECT_EQ(folders.base, (root / "moved/share/kelvora").string());
}

// The installed folder may be writable (a copy of one's own, or root): the settings go to
// the user's folder all the same, which is made for them.
TEST_F(StartFoldersTest, AnInstalledCopyKeepsItsSettingsInTheUsersFolder) {
  CProfileSettings settings;
  settings.InitProfilePath(FindStartFolders(Places(root / "home", program)));
  EXPECT_EQ(settings.GetBaseDir(), installed.string());
  EXPECT_EQ(settings.GetProfilePath(), userConfig + "/kelvora.INI");
  EXPECT_TRUE(settings.SetEasyHelpView(0));
  EXPECT_TRUE(fs::exists(userConfig + "/kelvora.INI"));
  EXPECT_FALSE(fs::exists(installed / "kelvora.INI"));
}

// Restores the default of no updated records, whatever the test did.
struct UpdatedRecords {
  explicit UpdatedRecords(const std::string& folder) { SetUpdatedRecordsFolder(folder); }
  ~UpdatedRecords() { SetUpdatedRecordsFolder({}); }
};

// A season the user's folder holds any file of is read from there whole; the others, and
// every season without such a folder, from the base folder.
TEST(UpdatedRecordsTest, TakeThePlaceOfTheirSeasonWhole) {
  TempBaseDir base;
  fixture::WriteMiniSeason(base);
  TempDir user;
  user.WriteFile("2001J11Team.txt", CrLf({fixture::TeamLine(7, fixture::kSapporo)}));
  user.WriteFile("2026-27J1Team.txt", "");     // another season's file, with a longer prefix
  user.WriteFile(".2002J11Team.txt.tmp", "");  // no file of 2002: a cut-off write's rest

  const CSeasonData installed(nullptr, base.Path(), 2001);
  EXPECT_EQ(installed.GetTeamCount(kJ1First), 4);
  EXPECT_TRUE(installed.GetReadFailures().empty());

  const UpdatedRecords updated(user.Path());
  EXPECT_EQ(SeasonDataFolder(base.Path(), "2001"), user.Path());
  EXPECT_EQ(SeasonDataFolder(base.Path(), "2002"), base.Path() + "/Data");
  EXPECT_EQ(SeasonDataFolder(base.Path(), "2026"), base.Path() + "/Data");
  EXPECT_EQ(SeasonDataFolder(base.Path(), "2026-27"), user.Path());

  const CSeasonData store(nullptr, base.Path(), 2001);
  ASSERT_EQ(store.GetTeamCount(kJ1First), 1);
  EXPECT_EQ(store.GetTeam(kJ1First, 0).name, fixture::kSapporo);
  // The season's other files are not taken from the installed copy: each is missing.
  ASSERT_FALSE(store.GetReadFailures().empty());
  for (const ReadFailure& failure : store.GetReadFailures()) {
    EXPECT_EQ(fs::path(failure.path).parent_path(), fs::path(user.Path())) << failure.path;
  }
}

// The seasons held are those of both folders; a season's description comes from the
// folder its data come from.
TEST(UpdatedRecordsTest, AddSeasonsAndTheirDescriptionsToTheCatalog) {
  TempBaseDir base;
  TempDir user;
  const fs::path shipped = fs::path(KELVORA_SOURCE_DIR) / "Data";
  fs::copy_file(shipped / "2005Season.txt", fs::path(user.Path()) / "2005Season.txt");
  const SeasonKey season2005 = *ParseSeasonLabel("2005");
  EXPECT_EQ(SeasonCatalog::Discover(base.Path()).Find(season2005), nullptr);

  const UpdatedRecords updated(user.Path());
  const SeasonCatalog catalog = SeasonCatalog::Discover(base.Path());
  ASSERT_NE(catalog.Find(season2005), nullptr);
  EXPECT_TRUE(catalog.Problems().empty());
  // J1 and J2 of the file, not the three competitions of a season described by none.
  EXPECT_EQ(DescribeSeason(base.Path(), season2005).competitions.size(), 2u);
}

}  // namespace
