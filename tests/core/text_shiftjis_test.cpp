// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/KeySort.h"
#include "text/ShiftJis.h"
#include "text/Thousands.h"

namespace {

// "ab" + 表 (0x95 0x5C, trail byte is a backslash) + "c"
const std::string kMixed =
    "ab\x95\x5C"
    "c";

TEST(ShiftJis, FindStartsOnlyOnCharacterBoundaries) {
  // 0x5C 'c' occurs inside 表c but starts on a trail byte.
  EXPECT_EQ(sjis::Find(kMixed,
                       "\x5C"
                       "c"),
            std::string_view::npos);
  EXPECT_EQ(sjis::Find(kMixed, "c"), 4u);
  EXPECT_EQ(sjis::Find(kMixed, "\x95\x5C"), 2u);
  EXPECT_EQ(sjis::Find(kMixed, ""), std::string_view::npos);
}

TEST(ShiftJis, CutsToWholeCharacters) {
  EXPECT_EQ(sjis::CutToBytes(kMixed, 3), "ab");
  EXPECT_EQ(sjis::CutToBytes(kMixed, 4), "ab\x95\x5C");
  EXPECT_EQ(sjis::FirstChars(kMixed, 3), "ab\x95\x5C");
  EXPECT_EQ(sjis::CharCount(kMixed), 4u);
  // A lone lead byte at the end is one character and never read past.
  EXPECT_EQ(sjis::CharCount("a\x95"), 2u);
}

TEST(ShiftJis, CompareNoCaseFoldsAsciiOnly) {
  EXPECT_EQ(sjis::CompareNoCase("ABC", "abc"), 0);
  EXPECT_LT(sjis::CompareNoCase("ab", "abc"), 0);
  EXPECT_GT(sjis::CompareNoCase("\xE0\x40", "\x81\x40"), 0);  // bytes compare unsigned
  // Like _stricmp, a trail byte in the range of "A".."Z" is folded too.
  EXPECT_LT(sjis::CompareNoCase("\x82\x60", "\x82\x41"), 0);
}

TEST(KeySort, SortKeysIsStableAndFoldsCase) {
  const char* keys[] = {"b", "A", "a"};
  int order[] = {0, 1, 2};
  SortKeys(3, keys, order);
  EXPECT_STREQ(keys[0], "A");
  EXPECT_STREQ(keys[1], "a");
  EXPECT_STREQ(keys[2], "b");
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[2], 0);
}

// The insertion sort the list views and the ranking are defined by.
void ReferenceInsertionSort(std::vector<std::string>& keys, std::vector<int>& order) {
  for (std::size_t i = 1; i < keys.size(); ++i) {
    for (std::size_t j = i; j > 0 && sjis::CompareNoCase(keys[j - 1], keys[j]) > 0; --j) {
      std::swap(keys[j - 1], keys[j]);
      std::swap(order[j - 1], order[j]);
    }
  }
}

TEST(KeySort, SortKeysMatchesTheInsertionSortWithManyTies) {
  std::vector<std::string> owned;
  unsigned seed = 7;
  for (int i = 0; i < 500; ++i) {
    seed = seed * 1103515245u + 12345u;
    owned.push_back(std::string(1, "aAbB"[(seed >> 16) % 4]) + std::to_string((seed >> 20) % 3));
  }
  std::vector<const char*> keys;
  for (const std::string& key : owned) keys.push_back(key.c_str());
  std::vector<int> order(owned.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::vector<std::string> expectedKeys = owned;
  std::vector<int> expectedOrder = order;
  ReferenceInsertionSort(expectedKeys, expectedOrder);

  SortKeys(static_cast<int>(keys.size()), keys.data(), order.data());
  EXPECT_EQ(order, expectedOrder);
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], expectedKeys[i]);
}

TEST(KeySort, QuickSortSortsAndMovesOrder) {
  const char* keys[] = {"d", "b", "e", "a", "c"};
  int order[] = {0, 1, 2, 3, 4};
  QuickSortKeys(keys, order, 0, 4);
  const int expected[] = {3, 1, 4, 0, 2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(order[i], expected[i]);
}

TEST(Thousands, GroupsOfThree) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"},         {12, "12"},          {100, "100"},           {999, "999"},
      {1000, "1,000"},  {123456, "123,456"}, {1234567, "1,234,567"}, {1000000, "1,000,000"},
      {-1234, "-1,234"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatThousands(value), text) << value;
}

}  // namespace
