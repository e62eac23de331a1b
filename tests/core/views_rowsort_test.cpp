// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "support/Cp932Text.h"
#include "text/KeySort.h"
#include "views/RowSort.h"

using testtext::Sjis;

namespace {

// Checks the two halves of row sorting: MakeSortKey joins a text and a tail within a byte limit,
// and SortRowOrder rearranges row numbers by such keys. Key i belongs to the entry at position i
// of the order, not to row number i, so keys must be rebuilt in the current order before another
// sort.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(MakeSortKeyTest, ShortKeyIsTextAndTail) {
  EXPECT_EQ(MakeSortKey(Sjis("浦和"), "05"), Sjis("浦和") + "05");
}

TEST(MakeSortKeyTest, LongTextIsCutOnACharacterBoundaryKeepingTheTail) {
  // 1 + 40 bytes: 27 bytes of text fit before the tail, ending after a whole character.
  EXPECT_EQ(MakeSortKey("A" + Repeat(Sjis("浦"), 20), "01"), "A" + Repeat(Sjis("浦"), 13) + "01");
  // 2 + 40 bytes: the 27th byte would be a lead byte alone, so 26 bytes remain.
  const std::string key = MakeSortKey("AB" + Repeat(Sjis("浦"), 20), "01");
  // Twelve characters and "AB" take 26 bytes, and the tail brings the key to 28.
  EXPECT_EQ(key, "AB" + Repeat(Sjis("浦"), 12) + "01");
  EXPECT_LE(key.size(), kSortKeyBytes);
}

TEST(SortRowOrderTest, AscendingIsStableAndFolded) {
  std::vector<int> order = {0, 1, 2};
  SortRowOrder({"b", "A", "a"}, order, SortDirection::kAscending);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
}

TEST(SortRowOrderTest, DescendingReversesTiesEveryTime) {
  std::vector<int> order = {7, 8, 9, 3};
  SortRowOrder({"1", "2", "2", "0"}, order, SortDirection::kDescending);
  // The tied rows 8 and 9 swap. The next call passes keys for this new order, and they swap back.
  EXPECT_EQ(order, (std::vector<int>{9, 8, 7, 3}));
  SortRowOrder({"2", "2", "1", "0"}, order, SortDirection::kDescending);
  EXPECT_EQ(order, (std::vector<int>{8, 9, 7, 3}));
}

TEST(SortRowOrderTest, GivesTheOrderOfSortKeys) {
  // Folded letters, ties, prefixes, Shift-JIS bytes (trail bytes in the letter range).
  const std::vector<std::string> alphabet = {"a",        "A",        "b",        "_", "01",
                                             Sjis("ア"), Sjis("浦"), Sjis("Ｚ"), "",  "z"};
  // The fixed seed gives the same keys on every run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::vector<std::string> keys(200);
    for (std::string& key : keys)
      for (int part = random() % 4; part >= 0; --part) key += alphabet[random() % alphabet.size()];
    std::vector<int> order(keys.size());
    // Entries are multiples of 3, so using an entry as a key index would show up as a wrong order.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i * 3);
    std::vector<const char*> reference(keys.size());
    // These pointers stay valid as long as the keys are not changed.
    for (std::size_t i = 0; i < keys.size(); ++i) reference[i] = keys[i].c_str();
    std::vector<int> expected = order;
    SortKeys(static_cast<int>(keys.size()), reference.data(), expected.data());
    SortRowOrder(keys, order, SortDirection::kAscending);
    ASSERT_EQ(order, expected) << round;
  }
}

TEST(SortRowOrderTest, EntriesBeyondTheKeysKeepTheirPlace) {
  std::vector<int> order = {0, 1, 2, 3};
  SortRowOrder({"b", "a"}, order, SortDirection::kAscending);
  EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 3}));
}

}  // namespace
