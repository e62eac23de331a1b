// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "textdoc/RawText.h"

namespace {

// Tests that RawText splits bytes into lines while remembering how each line ended, and that
// Compose puts an edited list of lines back together. An EditedLine either refers to an original
// line by index, made by Kept, or has index -1 and carries its own bytes, made by New. AllKept
// lists the original lines in order, the input for which Compose must return the same bytes.
EditedLine Kept(std::ptrdiff_t index) { return {index, {}}; }
EditedLine New(std::string bytes) { return {-1, std::move(bytes)}; }

std::vector<EditedLine> AllKept(const RawText& text) {
  std::vector<EditedLine> lines;
  for (std::size_t i = 0; i < text.LineCount(); ++i)
    lines.push_back(Kept(static_cast<std::ptrdiff_t>(i)));
  return lines;
}

TEST(RawTextTest, SplitsAtEveryLineEndStyle) {
  const RawText text("a\r\nb\nc\rd");
  ASSERT_EQ(text.LineCount(), 4u);
  EXPECT_EQ(text.Line(0), "a");
  EXPECT_EQ(text.End(0), LineEnd::CrLf);
  EXPECT_EQ(text.Line(1), "b");
  EXPECT_EQ(text.End(1), LineEnd::Lf);
  EXPECT_EQ(text.Line(2), "c");
  EXPECT_EQ(text.End(2), LineEnd::Cr);
  EXPECT_EQ(text.Line(3), "d");
  EXPECT_EQ(text.End(3), LineEnd::None);
}

TEST(RawTextTest, FinalLineEndGivesAnEmptyLastLine) {
  const RawText text("x\r\n");
  ASSERT_EQ(text.LineCount(), 2u);
  EXPECT_EQ(text.Line(1), "");
  EXPECT_EQ(RawText("").LineCount(), 1u);
  // CR at the very end, then CR LF split across nothing: "\r\r\n" is CR then CR LF.
  const RawText crs("\r\r\n");
  ASSERT_EQ(crs.LineCount(), 3u);
  EXPECT_EQ(crs.End(0), LineEnd::Cr);
  EXPECT_EQ(crs.End(1), LineEnd::CrLf);
}

TEST(RawTextTest, KeepingEveryLineGivesTheSameBytes) {
  for (const char* bytes :
       {"", "a", "a\r\n", "a\r\nb", "a\nb\r\nc\r\r\n\n", "\x82\xA0\x85\x40\x82", "\r", "\n\n\n"}) {
    const RawText text(bytes);
    EXPECT_EQ(text.Compose(AllKept(text)), bytes) << bytes;
  }
}

TEST(RawTextTest, DominantLineEndOfTheFile) {
  struct Case {
    const char* bytes;
    LineEnd dominant;
  };
  const Case cases[] = {
      {"a\nb\r\nc\n", LineEnd::Lf},         {"a\r\nb\nc\r\n", LineEnd::CrLf},
      {"a\nb\r\n", LineEnd::CrLf},          {"a\rb\r", LineEnd::Cr},
      {"no end", RawText::kDefaultLineEnd}, {"", RawText::kDefaultLineEnd},
  };
  // The most frequent line end wins. One LF against one CR LF is a tie, expected to give CR LF,
  // and a text without line ends gives kDefaultLineEnd.
  for (const Case& c : cases) EXPECT_EQ(RawText(c.bytes).Dominant(), c.dominant) << c.bytes;
}

TEST(RawTextTest, EditedTextKeepsEachKeptLineEndAndGivesNewLinesTheDominantOne) {
  const RawText text("one\r\ntwo\nthree\r\nfour");
  // "two" changed, a line inserted after "three", "four" kept as the last line.
  const std::string out = text.Compose({Kept(0), New("TWO"), Kept(2), New("new"), Kept(3)});
  EXPECT_EQ(out, "one\r\nTWO\r\nthree\r\nnew\r\nfour");
}

TEST(RawTextTest, LastLineNeverEndsAndAKeptLastLineGetsAnEndWhenLinesFollow) {
  const RawText text("a\nb");
  // "b" had no line end but now has a line after it, so it takes the dominant LF; "a" comes last
  // and loses its own.
  EXPECT_EQ(text.Compose({Kept(1), Kept(0)}), "b\na");
  EXPECT_EQ(text.Compose({}), "");
}

}  // namespace
