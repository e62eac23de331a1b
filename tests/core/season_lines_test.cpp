// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "season/Fields.h"
#include "platform/RegularFile.h"
#include "season/LineReader.h"
#include "support/SeasonFixture.h"

namespace {

// Checks the path from a file's bytes to parsed values: the text is cut into line pieces, each
// piece is classified, a data line is split at its semicolons, and a field is read as a number.
// Every step is tested alone on literal input, with the edge cases in tables. The last tests read
// from disk and check the error given when a path can't be read.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Copies each view into a string of its own, so the pieces can be compared by value with a plain
// list.
std::vector<std::string> Texts(const Pieces& pieces) {
  std::vector<std::string> texts;
  for (const std::string_view piece : pieces) texts.emplace_back(piece);
  return texts;
}

// Values out of range stop at the nearest limit: 2147483648 gives kMax and -2147483649 gives kMin.
// Leading zeros don't count towards the size, so fourteen digits can still mean 42.
TEST(SeasonFields, ParsesNumbersLikeAtoiWithoutOverflow) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"42", 42},
      {"  \t-7", -7},
      {"+15", 15},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {" +x1", 0},
      {"999999999", 999999999},
      {"00000000000042", 42},
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"-2147483648", kMin},
      {"-2147483649", kMin},
      {"99999999999999999999999999", kMax},
      {"\x82\x50", 0},  // full-width 1
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInt32(c.text), c.value) << c.text;
}

TEST(SeasonFields, CutsAtEverySemicolonAndDropsTheTail) {
  const struct {
    const char* line;
    std::vector<std::string_view> fields;
  } cases[] = {
      {"1;a;b;\n", {"1", "a", "b"}},
      {"1;a;b\n", {"1", "a"}},
      {"no fields\n", {}},
      {";;\n", {"", ""}},
      {"\x83\x5c;x;", {"\x83\x5c", "x"}},  // ソ: its second byte is no separator
  };
  // One vector serves all cases and starts filled, so SplitFields has to replace what it finds,
  // even when a line has no semicolon.
  std::vector<std::string_view> fields{"stale"};
  for (const auto& c : cases) {
    SplitFields(c.line, fields);
    EXPECT_EQ(fields, c.fields) << c.line;
  }
}

TEST(SeasonLineReader, ReadsTextModeLinesInPiecesOf254Bytes) {
  const std::string longLine(300, 'x');
  // The 300 x's come out as 254 and then 46 with the newline. CR LF becomes LF, while a CR on its
  // own stays.
  const auto pieces = SplitPieces("a;\r\n\r\nlone\rcr\n" + longLine + "\r\nlast");
  const std::vector<std::string> expected = {
      "a;\n", "\n", "lone\rcr\n", std::string(254, 'x'), std::string(46, 'x') + "\n", "last"};
  EXPECT_EQ(Texts(pieces), expected);
}

TEST(SeasonLineReader, PiecesOfAShortFileSurviveAMove) {
  Pieces moved = SplitPieces("1;\r\n2;");  // short enough to live inside the string
  const Pieces pieces = std::move(moved);
  EXPECT_EQ(Texts(pieces), (std::vector<std::string>{"1;\n", "2;"}));
}

TEST(SeasonLineReader, ALineOfExactly254BytesLeavesABlankPiece) {
  // The 254 bytes fill the first piece, so the newline lands alone in a second.
  const auto pieces = SplitPieces(std::string(254, 'y') + "\r\n");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(ClassifyLine(pieces[1], true), LineKind::kBlank);
}

TEST(SeasonLineReader, ALineEndJustBeforeTheCutEndsThePiece) {
  // 253 bytes and the newline make exactly 254, so no blank piece follows. Of two CRs before an LF
  // only the second is dropped.
  const auto pieces = SplitPieces(std::string(253, 'z') + "\r\n\r\r\nend\r");
  const std::vector<std::string> expected = {std::string(253, 'z') + "\n", "\r\n", "end\r"};
  EXPECT_EQ(Texts(pieces), expected);
}

TEST(SeasonLineReader, APieceEndsAtItsFirstNul) {
  // The length is given because a string built from the bare literal would stop at the NUL.
  const auto pieces = SplitPieces(std::string("1;ab\0cd;\nnext\n", 14));
  EXPECT_EQ(Texts(pieces), (std::vector<std::string>{"1;ab", "next\n"}));
}

// One byte of any kind is blank, but an empty line is data.
TEST(SeasonLineReader, ClassifiesLines) {
  const struct {
    const char* line;
    bool markers;
    LineKind kind;
  } cases[] = {
      {"\n", true, LineKind::kBlank},
      {"x", true, LineKind::kBlank},
      {"", true, LineKind::kData},
      {" \n", true, LineKind::kData},
      {"// note\n", true, LineKind::kComment},
      {"[*] round 1\n", true, LineKind::kMarker},
      {"[*]\n", false, LineKind::kData},
      {"[*\n", true, LineKind::kData},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyLine(c.line, c.markers), c.kind) << c.line;
}

TEST(SeasonLineReader, ReportsFilesThatCannotBeRead) {
  TempBaseDir base;
  // Filled first, to show that a failed read empties the pieces.
  Pieces pieces = SplitPieces("stale");
  const ReadResult missing = ReadPieces(base.Path() + "/Data/none.txt", pieces);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, ENOENT);
  EXPECT_TRUE(pieces.empty());
  const ReadResult folder = ReadPieces(base.Path() + "/Data", pieces);
  EXPECT_FALSE(folder.ok);
  EXPECT_EQ(folder.error, EISDIR);

  // WriteData puts 2001 before the name, hence the path read next.
  base.WriteData("x.txt", "1;\r\n");
  EXPECT_TRUE(ReadPieces(base.Path() + "/Data/2001x.txt", pieces).ok);
  EXPECT_EQ(Texts(pieces), std::vector<std::string>{"1;\n"});
}

// An endless device is no regular file: refused before a byte is read.
TEST(SeasonLineReader, RefusesAnEndlessDevice) {
  Pieces pieces;
  const ReadResult endless = ReadPieces("/dev/zero", pieces);
  EXPECT_FALSE(endless.ok);
  EXPECT_EQ(endless.error, kNotRegularFile);
  EXPECT_TRUE(pieces.empty());
}

}  // namespace
