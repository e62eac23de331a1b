// SPDX-License-Identifier: GPL-3.0-or-later
// Which windows the Window menu lists.
#include <gtest/gtest.h>

#include "shell/WindowList.h"

namespace {

// Checks that the menu takes the first nine window indices and that an active window beyond them
// replaces the ninth: with 12 windows and 11 active, 8 gives way to 11, while an active index of
// 12 changes nothing.
TEST(WindowMenuIndices, NineAtMostWithTheActiveWindowAmongThem) {
  const struct {
    int count, active;
    std::vector<int> expected;
  } cases[] = {
      {0, -1, {}},
      {3, 1, {0, 1, 2}},
      {9, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {12, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {12, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {12, 11, {0, 1, 2, 3, 4, 5, 6, 7, 11}},
      {12, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8}},  // no such window
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowMenuIndices(c.count, c.active), c.expected) << c.count << " " << c.active;
  }
}

}  // namespace
