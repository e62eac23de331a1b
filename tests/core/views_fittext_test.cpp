// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/Cp932Text.h"
#include "views/FitText.h"

using testtext::Sjis;

namespace {

// Like the list font: 6 px a byte, so a double-byte character is 12 px.
int SixPerByte(std::string_view text) { return static_cast<int>(text.size()) * 6; }

struct FitCase {
  const char* name;
  std::string text;
  int width;
  int margin;
  std::string expected;
  bool shortened;
};

class FitTextTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTextTest, ShortensByWholeCharacters) {
  const FitCase& c = GetParam();
  const FittedText fitted = FitText(c.text, c.width, c.margin, SixPerByte);
  EXPECT_EQ(fitted.text, c.expected);
  EXPECT_EQ(fitted.shortened, c.shortened);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTextTest,
    ::testing::Values(
        FitCase{"Empty", "", 0, 12, "", false},
        FitCase{"FitsExactly", "ABCDE", 42, 12, "ABCDE", false},
        FitCase{"OnePixelShort", "ABCDE", 41, 12, "A...", true},
        FitCase{"DoubleByteFitsExactly", Sjis("浦和レッズ"), 64, 4, Sjis("浦和レッズ"), false},
        // room 63 - 4 - 18 = 41: three double-byte characters (36 px), never half of one.
        FitCase{"DoubleByteCut", Sjis("浦和レッズ"), 63, 4, Sjis("浦和レ") + "...", true},
        FitCase{"MixedWidths", "FC" + Sjis("東京"), 47, 12, "FC...", true},
        FitCase{"NothingFitsKeepsFirstCharacter", Sjis("鹿島"), 5, 12, Sjis("鹿") + "...", true},
        FitCase{"TrailingLeadByte", std::string("AB\x82"), 20, 4, "A...", true}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(FitTextTest, MeasuresFromTheLongestPrefixDown) {
  std::vector<std::string> measured;
  FitText("ABCDEF", 39, 4, [&](std::string_view text) {
    measured.emplace_back(text);
    return SixPerByte(text);
  });
  // whole text, dots, then prefixes from 5 characters down to the first that fits (2).
  EXPECT_EQ(measured, (std::vector<std::string>{"ABCDEF", "...", "ABCDE", "ABCD", "ABC", "AB"}));
}

}  // namespace
