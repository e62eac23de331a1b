// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "help/IncludeName.h"

TEST(HelpIncludeName, OnlyNamesInsideTheFolderPass) {
  struct Case {
    const char* name;
    bool inside;
  } cases[] = {
      {"Rules.txt", true},
      {"sub/Rules.txt", true},
      {"..rules.txt", true},
      {"a..b/c", true},
      {"./x.txt", true},
      {"\x95\x5C.txt", true},   // the second byte of a double-byte character is no "\"
      {"\x95\x5C..\\x", true},  // ... so this is the name "表..", then "x"
      {"", false},
      {"/etc/passwd", false},
      {"\\share\\x", false},
      {"C:x.txt", false},
      {"..", false},
      {"../x.txt", false},
      {"sub/../../x.txt", false},
      {"sub/..", false},
      {"..\\x.txt", false},
      {"sub\\..\\..\\x", false},
      {"a\\\x95\x5C\\..\\..\\x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNameInsideFolder(c.name), c.inside) << c.name;
}
