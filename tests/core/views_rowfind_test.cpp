// SPDX-License-Identifier: GPL-3.0-or-later
// Finding rows: Shift-JIS boundaries, full- and half-width letters and digits alike,
// ASCII case folded, every word somewhere in the row, wrapping in both directions.
#include <gtest/gtest.h>

#include "support/Cp932Text.h"
#include "support/FixedTable.h"
#include "text/ShiftJis.h"
#include "views/RowFind.h"

namespace {

using testtext::Sjis;

TEST(FindFold, WidthAndAsciiCase) {
  EXPECT_EQ(sjis::FoldForFind(Sjis("ＦＣ東京　Ｊ１ｂ９")), Sjis("fc東京 j1b9"));
  EXPECT_EQ(sjis::FoldForFind("Kashima 10"), "kashima 10");
  // Half-width katakana and other double-byte characters stay as they are.
  EXPECT_EQ(sjis::FoldForFind(Sjis("ｶﾞ鹿島")), Sjis("ｶﾞ鹿島"));
  // A lone lead byte at the end is kept and never read past.
  EXPECT_EQ(sjis::FoldForFind("A\x82"), "a\x82");
}

TEST(FindWordsTest, SplitsAtBothSpaces) {
  EXPECT_EQ(FindWords(Sjis(" 仙台　Ｖ  3 ")), (std::vector<std::string>{Sjis("仙台"), "v", "3"}));
  EXPECT_TRUE(FindWords(Sjis("　 ")).empty());
}

class RowFindTest : public ::testing::Test {
 protected:
  const FixedTable table{{{"A", 4}, {"B", 4}},
                         {{Sjis("仙台"), Sjis("ＦＣ東京")},  // 0
                          {Sjis("札幌"), "FC Tokyo"},        // 1
                          {"\x95\x5C"
                           "c",
                           Sjis("仙台")},           // 2: 表c
                          {Sjis("Ｃ大阪"), "3"}}};  // 3
  int Find(const char* utf8, int start, FindDirection direction = FindDirection::kForward) {
    return FindRow(table, FindWords(Sjis(utf8)), start, direction);
  }
};

TEST_F(RowFindTest, WalksForwardAndBackWithWrapping) {
  EXPECT_EQ(Find("仙台", 0), 0);
  EXPECT_EQ(Find("仙台", 1), 2);
  EXPECT_EQ(Find("仙台", 3), 0);
  EXPECT_EQ(Find("仙台", 1, FindDirection::kBackward), 0);
  EXPECT_EQ(Find("仙台", 0 - 1, FindDirection::kBackward), 2);
  EXPECT_EQ(Find("仙台", 99), 0);
}

TEST_F(RowFindTest, FoldsWidthAndCaseOnBothSides) {
  EXPECT_EQ(Find("fc", 1), 1);
  EXPECT_EQ(Find("ｆｃ", 2), 0);
  EXPECT_EQ(Find("c大阪", 0), 3);
  EXPECT_EQ(Find("３", 0), 3);
}

TEST_F(RowFindTest, EveryWordSomewhereInTheRow) {
  EXPECT_EQ(Find("東京 仙台", 1), 0);
  EXPECT_EQ(Find("東京 札幌", 0), -1);
  EXPECT_EQ(Find("", 0), -1);
  EXPECT_EQ(Find("見つからない", 0), -1);
}

TEST_F(RowFindTest, MatchesStartOnCharacterBoundaries) {
  // "\c" lies inside 表c from its trail byte on.
  EXPECT_EQ(FindRow(table,
                    FindWords("\x5C"
                              "c"),
                    0, FindDirection::kForward),
            -1);
  EXPECT_EQ(FindRow(table,
                    FindWords("\x95\x5C"
                              "C"),
                    0, FindDirection::kForward),
            2);
}

}  // namespace
