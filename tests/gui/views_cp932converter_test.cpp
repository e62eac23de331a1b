// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <thread>

#include "platform/Cp932.h"

namespace {

// Cut lead bytes at the end, which must not carry over into the next text, and
// bytes with no character.
const std::string kBytes[] = {"\x89\x59\x98\x61",         "AB\x82", "\xa0",     "\x82\xa0", "",
                              "\x81\x9a\x8d\x91\x97\xa7", "\x82",   "\xff\xfe", "\x83\x5c"};

// Texts without a CP932 code among others, whose bytes must not suffer from the
// failure before them.
const QString kTexts[] = {QString::fromUtf8("国立"),
                          QString::fromUtf8("\xf0\x9f\x98\x80"),
                          QString::fromUtf8("鹿島"),
                          QString::fromUtf8("〜"),
                          QString(),
                          QString::fromUtf8("€ and ½"),
                          QString::fromUtf8("ﾚﾃﾞｨ")};

// The converter lives for this one call, so nothing from an earlier text can affect the result.
// The bytes are returned even when the encoding fails, as the tests compare them in that case too.
std::pair<std::string, bool> FreshEncode(const QString& text) {
  std::string bytes;
  const bool ok = Cp932Converter().Encode(text, bytes);
  return {bytes, ok};
}

TEST(Cp932ConverterTest, ReusedConvertersConvertAsFreshOnesDo) {
  Cp932Converter converter;
  // The second pass decodes with a converter that has already met the cut lead bytes and the texts
  // without a code, so leftovers of either would show.
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& bytes : kBytes) {
      const QString fresh = Cp932Converter().Decode(bytes);
      EXPECT_EQ(converter.Decode(bytes), fresh) << bytes;
      EXPECT_EQ(FromCp932(bytes), fresh) << bytes;
    }
    for (const QString& text : kTexts) {
      const auto [fresh, freshOk] = FreshEncode(text);
      std::string bytes;
      EXPECT_EQ(converter.Encode(text, bytes), freshOk) << text.toStdString();
      EXPECT_EQ(bytes, fresh) << text.toStdString();
      EXPECT_EQ(ToCp932(text), fresh) << text.toStdString();
    }
  }
  // The comparisons above would also hold if fresh and reused converters were wrong in the same
  // way; these two fixed pairs tie the results to known bytes.
  EXPECT_EQ(FromCp932("\x81\x9a\x8d\x91\x97\xa7"), QString::fromUtf8("★国立"));
  EXPECT_EQ(ToCp932(QString::fromUtf8("〜")), "\x81\x60");
}

TEST(Cp932ConverterTest, EachThreadConvertsOnItsOwn) {
  // Sized before the threads start, so the elements do not move. Each thread writes its own
  // element, and t is captured by value because the loop goes on changing it.
  std::vector<QString> decoded(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < decoded.size(); ++t) {
    threads.emplace_back([&decoded, t] {
      for (int k = 0; k < 500; ++k) decoded[t] = FromCp932(ToCp932(QString::fromUtf8("鹿島 1-0")));
    });
  }
  // Joining first makes the results complete before they are read.
  for (std::thread& thread : threads) thread.join();
  for (const QString& text : decoded) EXPECT_EQ(text, QString::fromUtf8("鹿島 1-0"));
}

}  // namespace
