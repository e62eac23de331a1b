// SPDX-License-Identifier: GPL-3.0-or-later
// File names are made absolute and clean as bytes, whatever encoding their parts are in.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileNames.h"

namespace {

// Feeds a name and a folder to AbsoluteFileName and checks the joined path byte for byte, with
// parts that are not valid UTF-8 among the cases. A second test leaves the folder out, so names
// start at the working directory.
TEST(FileNames, AbsoluteAndCleanAsBytes) {
  const struct {
    const char* name;
    const char* folder;
    const char* expected;
  } cases[] = {
      {"a.txt", "/home/u", "/home/u/a.txt"},
      {"/etc/x", "/home/u", "/etc/x"},
      {"./sub//b.txt", "/home/u/", "/home/u/sub/b.txt"},
      {"../c.txt", "/home/u", "/home/c.txt"},
      {"../../../../d", "/home/u", "/d"},
      {"sub/", "/home/u", "/home/u/sub"},
      {"..", "/", "/"},
      {"\x93\xfa\x92\xf6.txt", "/data/\x83\x66", "/data/\x83\x66/\x93\xfa\x92\xf6.txt"},
      {"\xe6\x97\xa5/./\x93\xfa", "/", "/\xe6\x97\xa5/\x93\xfa"},
  };
  // A ".." with nothing left to remove is dropped at the root: "../../../../d" from "/home/u" has
  // two more than the folder has parts, and still gives "/d".
  for (const auto& c : cases) EXPECT_EQ(AbsoluteFileName(c.name, c.folder), c.expected) << c.name;
}

TEST(FileNames, RelativeNamesStartAtTheWorkingDirectory) {
  const std::string here = AbsoluteFileName(".");
  ASSERT_TRUE(here.starts_with('/'));
  // At the root `here` is already "/", and adding "/x" to it would expect "//x", so the prefix is
  // left out there.
  EXPECT_EQ(AbsoluteFileName("x"), (here == "/" ? "" : here) + "/x");
  EXPECT_EQ(FileNamePart(AbsoluteFileName("sub/\x93\xfa.txt")), "\x93\xfa.txt");
}

}  // namespace
