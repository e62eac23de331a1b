// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "views/CellText.h"

namespace {

// Checks the cell formatting helpers against snprintf for every width from 0 to 12, including
// widths too small for the number.
TEST(CellTextTest, NumbersMatchPrintf) {
  const long long values[] = {0, 5, -4, 42, -100, 999, 1000, 123456789, INT_MAX, INT_MIN};
  for (long long value : values) {
    for (int width = 0; width <= 12; ++width) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%*lld", width, value);
      EXPECT_EQ(PaddedNumber(value, width), expected) << value << " " << width;
      // The sign goes before the zeros: -4 at width 4 gives "-004".
      std::snprintf(expected, sizeof expected, "%0*lld", width, value);
      EXPECT_EQ(ZeroPadded(value, width), expected) << value << " " << width;
    }
  }
}

TEST(CellTextTest, RightAlignedPadsShortTextsOnly) {
  EXPECT_EQ(RightAligned("1,234", 8), "   1,234");
  EXPECT_EQ(RightAligned("123,456,789", 8), "123,456,789");
  // The 202-character result must come back whole, not cut to a small buffer.
  EXPECT_EQ(CellPrintf("%s-%d", std::string(200, 'x').c_str(), 7), std::string(200, 'x') + "-7");
}

}  // namespace
