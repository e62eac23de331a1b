// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "text/Utf8.h"

namespace {

TEST(SeasonUtf8, ConvertsBetweenCp932AndUtf8) {
  const struct {
    std::string cp932, utf8;
  } cases[] = {
      {"abc;123", "abc;123"},
      {"\x8e\xad\x93\x87", "鹿島"},
      {"\x83\x5c\x83\x74\x83\x67", "ソフト"},  // second bytes in the ASCII range
      {"\xb6\xc5", "ｶﾅ"},                      // half-width katakana
      {"\x81\x60", "～"},                      // the wave dash of CP932
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
  }
  EXPECT_EQ(Utf8ToCp932("〜"), "\x81\x60");  // U+301C as input methods type it
}

TEST(SeasonUtf8, ReplacesWhatCannotBeConverted) {
  EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");     // a lead byte at the end
  EXPECT_EQ(Cp932ToUtf8("\xa0z"), "\xEF\xBF\xBDz");     // no character
  EXPECT_EQ(Utf8ToCp932("x\xe2\x82\xacy"), "x?y");      // the euro sign
  EXPECT_EQ(Utf8ToCp932("x\xf0\x9f\x98\x80y"), "x?y");  // an emoji
  EXPECT_EQ(Utf8ToCp932("x\xff\xfey"), "x??y");         // no UTF-8
  const std::string longText(10000, '\x82');
  EXPECT_EQ(Cp932ToUtf8(longText + "\xa0").size(), 5000 * 3u + 3);  // 0x82 0x82 is no char
}

}  // namespace
