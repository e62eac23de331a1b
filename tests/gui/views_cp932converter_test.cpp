// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/Cp932.h"

namespace {

TEST(Cp932ConverterTest, ReusedConverterDecodesLikeFromCp932) {
  // A cut lead byte at the end must not carry over into the next text.
  const std::string texts[] = {"\x89\x59\x98\x61",         "AB\x82", "\xa0", "\x82\xa0", "",
                               "\x81\x9a\x8d\x91\x97\xa7", "\x82"};
  Cp932Converter converter;
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& text : texts)
      EXPECT_EQ(converter.Decode(text), FromCp932(text)) << text;
  EXPECT_EQ(converter.Decode("\x81\x9a\x8d\x91\x97\xa7"), QString::fromUtf8("★国立"));
}

}  // namespace
