// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>

#include "settings/RecentFiles.h"

namespace {

using Entries = std::vector<std::string>;

// Tests the recent file list: newest first, no path twice, at most four, and a round trip through
// the keys File1 to File4 by way of caller-supplied read and write callbacks.
TEST(RecentFilesTest, LatestFirstEachOnceAtMostFour) {
  CRecentFileList list;
  // The second "/a" moves to the front instead of repeating, "/e" then pushes out "/b", and the
  // empty path is ignored.
  for (const char* path : {"/a", "/b", "/c", "/a", "/d", "/e", ""}) list.Add(path);
  EXPECT_EQ(list.Entries(), (Entries{"/e", "/d", "/a", "/c"}));
  list.Remove("/a");
  EXPECT_EQ(list.Entries(), (Entries{"/e", "/d", "/c"}));
  list.Add("/C");  // paths differ in case on this file system
  EXPECT_EQ(list.Entries(), (Entries{"/C", "/e", "/d", "/c"}));
}

TEST(RecentFilesTest, SavesAndLoadsThroughTheSettingsKeys) {
  std::map<std::string, std::string> ini;
  CRecentFileList list;
  list.Add("/old");
  list.Add("/new");
  list.Save([&](const std::string& key, const std::string& value) { ini[key] = value; });
  EXPECT_EQ(ini["File1"], "/new");
  EXPECT_EQ(ini["File2"], "/old");
  EXPECT_EQ(ini["File3"], "");

  ini["File3"] = "/new";  // a hand-edited duplicate
  ini["File4"] = "/x";
  CRecentFileList loaded;
  // The repeated "/new" is skipped without ending the load, so "/x" in File4 still arrives.
  loaded.Load([&](const std::string& key) { return ini[key]; });
  EXPECT_EQ(loaded.Entries(), (Entries{"/new", "/old", "/x"}));
}

}  // namespace
