// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "settings/ProfileSettings.h"
#include "settings/StartFolders.h"
#include "support/SeasonFixture.h"

namespace {

// Runs the test body inside `dir` and goes back afterwards.
class InFolder {
 public:
  // The initializer reads the old folder before the body changes it. If the change throws, the
  // destructor does not run, and the process is still where it was.
  explicit InFolder(const std::filesystem::path& dir)
      : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  // The working directory belongs to the whole process, so a later test would inherit it. Locals
  // are destroyed in reverse order, so a guard declared after its TempBaseDir leaves the folder
  // before that object goes.
  ~InFolder() { std::filesystem::current_path(m_previous); }

 private:
  std::filesystem::path m_previous;
};

TEST(SeasonBaseDir, KeepsTheFolderBytesOnACaseSensitiveFileSystem) {
  TempBaseDir base;
  // Upper-case letters and a Japanese name ("データ" in the file system's UTF-8).
  const std::filesystem::path dir = std::filesystem::canonical(base.Path()) / "Work" /
                                    "MyData\xe3\x83\x87\xe3\x83\xbc\xe3\x82\xbf";
  // The folder has to exist first, because current_path(dir) throws for a missing one.
  std::filesystem::create_directories(dir);
  InFolder inside(dir);
  EXPECT_EQ(CaptureBaseDir(), dir.string());

  CProfileSettings settings;
  settings.InitProfilePath(FindStartFolders(CurrentPlaces()), "Kelvora");
  EXPECT_EQ(settings.GetBaseDir(), dir.string());
  EXPECT_EQ(settings.GetProfilePath(), dir.string() + "/Kelvora.INI");
}

TEST(SeasonBaseDir, IsCapturedOnceAndKeptWhenTheWorkingDirectoryChanges) {
  TempBaseDir base;
  const std::filesystem::path first = std::filesystem::canonical(base.Path());
  CProfileSettings settings;
  {
    // The inner block ends the guard early, so the checks below run from another folder.
    InFolder inside(first);
    settings.InitProfilePath(FindStartFolders(CurrentPlaces()));
  }
  EXPECT_NE(std::filesystem::current_path(), first);
  EXPECT_EQ(settings.GetBaseDir(), first.string());
}

TEST(SeasonBaseDir, TheRootFolderGivesNoDoubleSeparatorInTheSettingsPath) {
  CProfileSettings settings;
  // The base already ends in a separator; adding another would give "//kelvora.INI".
  settings.SetBaseDir("/");
  EXPECT_EQ(settings.GetBaseDir(), "/");
  EXPECT_EQ(settings.GetProfilePath(), "/kelvora.INI");
}

}  // namespace
