#include <gtest/gtest.h>

#include "support/Cp932Text.h"
#include "views/RowSort.h"

using testtext::Sjis;

namespace {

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
  EXPECT_EQ(order, (std::vector<int>{9, 8, 7, 3}));
  SortRowOrder({"2", "2", "1", "0"}, order, SortDirection::kDescending);
  EXPECT_EQ(order, (std::vector<int>{8, 9, 7, 3}));
}

TEST(SortRowOrderTest, EntriesBeyondTheKeysKeepTheirPlace) {
  std::vector<int> order = {0, 1, 2, 3};
  SortRowOrder({"b", "a"}, order, SortDirection::kAscending);
  EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 3}));
}

}  // namespace
