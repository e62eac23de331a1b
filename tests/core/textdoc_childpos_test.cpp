// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "settings/ChildPos.h"

namespace {

// Checks that a stored child window entry, six integers and then a name, is parsed completely or
// yields no value at all, and how the numbered keys for such entries are formed.
TEST(ChildPosTest, ReadsTheSevenFields) {
  const auto pos = ParseChildPos("10,20,410,320,32,48,/home/u/memo.txt");
  ASSERT_TRUE(pos);
  EXPECT_EQ(pos->left, 10);
  EXPECT_EQ(pos->top, 20);
  EXPECT_EQ(pos->right, 410);
  EXPECT_EQ(pos->bottom, 320);
  // The vertical caret value comes first in the text, so 32 is caretY and 48 is caretX.
  EXPECT_EQ(pos->caretY, 32);
  EXPECT_EQ(pos->caretX, 48);
  EXPECT_EQ(pos->name, "/home/u/memo.txt");
}

TEST(ChildPosTest, FollowsTheScanfFormat) {
  struct Case {
    const char* value;
    bool complete;
    const char* name;
  };
  const Case cases[] = {
      {" -5, +6,7,8,9,10,  a.txt tail", true,
       "a.txt"},                   // blanks before fields, name ends at a blank
      {"1,2,3,4,5,6", false, ""},  // six numbers, no name
      {"1,2,3,4,5,6,", false, ""},
      {"1,2,3,4,5,6,   ", false, ""},
      {"1,2,3,4,5,a.txt", false, ""},
      {"1 ,2,3,4,5,6,a.txt", false, ""},  // a blank before a comma stops the scan
      {"1,2,3,4,5,+-6,a.txt", false, ""},
      {"1,2,3,4,5,99999999999,a.txt", false, ""},  // out of the range of int
      {"", false, ""},
      {"x", false, ""},
      {"1,2,3,4,5,6,\x82\xA0.txt", true, "\x82\xA0.txt"},
  };
  for (const Case& c : cases) {
    const auto pos = ParseChildPos(c.value);
    EXPECT_EQ(pos.has_value(), c.complete) << c.value;
    // A refused entry has no name to compare, so the empty names in the table are never looked at.
    if (pos) {
      EXPECT_EQ(pos->name, c.name);
    }
  }
}

TEST(ChildPosTest, NameLongerThanTheBufferIsRefusedNotCut) {
  // This rectangle is one a screen can hold, so the name's length alone decides the results below.
  const std::string prefix = "0,0,100,100,0,0,";
  EXPECT_TRUE(ParseChildPos(prefix + std::string(kMaxChildNameBytes, 'n')));
  // The limit is inclusive and counts bytes: one byte more refuses the whole entry, since a
  // shortened path could name another file.
  EXPECT_FALSE(ParseChildPos(prefix + std::string(kMaxChildNameBytes + 1, 'n')));
  EXPECT_FALSE(ParseChildPos(prefix + std::string(100000, 'n')));
}

TEST(ChildPosTest, KeyNames) {
  EXPECT_EQ(ChildPosKey(1), "ChildPos1");
  EXPECT_EQ(ChildPosKey(12), "ChildPos12");
}

}  // namespace
