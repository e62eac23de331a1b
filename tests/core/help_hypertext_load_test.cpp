// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the entry file, its includes, comments and tabs into the line slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/help_fixture.h"

using Lines = std::vector<std::string>;

namespace {
// Writes small files into a temporary TxtData folder, loads them through CHyperText and compares
// the line slots, in order, with the expected text. The tests go from include order, comments and
// line ends to refused names, size limits and repeated loads. LoadLines also asserts that Load
// returned 0, so tests of a failing entry file call Load themselves. An unreadable file is
// reported as its full path followed by this text.
const std::string kUnreadable = "\nファイル を読み出し出来ません.";
}

// Included text waits until the entry file has been read to its end, which is why e2 and e3 come
// before b1. The prefix works in either case, "F:" or "f:".
TEST_F(HyperTextTest, IncludedTextFollowsTheWholeEntryFileInTheOrderOfItsIncludeLines) {
  files.Write("b.txt", {"b1", "f:a.txt", "b2"});
  files.Write("a.txt", {"a1"});
  LoadLines({"e1", "F:b.txt", "e2", "f:a.txt", "e3"});
  // The include lines leave no slot behind; in an included file "f:" is plain text.
  EXPECT_EQ(DocLines(), (Lines{"e1", "e2", "e3", "b1", "f:a.txt", "b2", "a1"}));
  EXPECT_TRUE(platform.messages.empty());
}

// Two slashes at the start make a comment, one does not. The two empty slots in a row are the
// entry file's last line and the include's first.
TEST_F(HyperTextTest, CommentsLeaveNoTraceEmptyLinesStay) {
  files.Write("inc.txt", {"// gone", "", "i1"});
  LoadLines({"// first", "", "x", "//", "f:inc.txt", "/ kept", ""});
  EXPECT_EQ(DocLines(), (Lines{"", "x", "/ kept", "", "", "i1"}));
}

TEST_F(HyperTextTest, AnIncludeLineWithoutNameReadsNothingAndSaysNothing) {
  LoadLines({"f:", "x"});
  EXPECT_EQ(DocLines(), (Lines{"x"}));
  EXPECT_TRUE(platform.messages.empty());
}

// One "\r" at most goes with the "\n", so "c\r\r\n" keeps the other. A last line without a line
// end still counts.
TEST_F(HyperTextTest, LineEndsAreNotPartOfALine) {
  ASSERT_EQ(doc.Load(files.WriteRaw("Topics.txt", "a\r\nb\nc\r\r\nlast")), 0);
  EXPECT_EQ(DocLines(), (Lines{"a", "b", "c\r", "last"}));
}

// A line is kept up to kMaxLineBytes, cut before a double-byte character that would
// not fit whole.
TEST_F(HyperTextTest, AHugeLineIsCutToWholeCharacters) {
  // The leading "x" shifts the characters to odd offsets: after 1 + 511 * 2 = 1023 bytes the next
  // one would end at byte 1025.
  std::string kanji = "x";
  for (int i = 0; i < 2000; ++i) kanji += "\x8A\xBF";  // 漢, 2 bytes each
  // The 3 MiB line is followed by a short one to show that the cut-off rest is skipped and does
  // not turn up as further lines.
  LoadLines({kanji, std::string(3 << 20, 'a'), "short"});
  ASSERT_EQ(doc.GetLineCount(), 3);
  EXPECT_EQ(doc.GetLine(0), kanji.substr(0, 1023));  // 1 + 511 whole characters
  EXPECT_EQ(doc.GetLine(1), std::string(CHyperText::kMaxLineBytes, 'a'));
  EXPECT_EQ(doc.GetLine(2), "short");
}

// A tab always adds at least one space, and four when it already stands on a multiple of four. In
// the fifth case the text fills columns 0 to 2, the first tab goes to 4 and the second to 8: five
// spaces.
TEST_F(HyperTextTest, TabsExpandToTheNextMultipleOfFourColumns) {
  struct Case {
    std::string line, expanded;
  } cases[] = {
      {"a\tb", "a   b"},
      {"abcd\te", "abcd    e"},
      {"\tx", "    x"},
      {"\x96\xDA\tx", "\x96\xDA  x"},  // a double-byte character is two columns wide
      {"a\x96\xDA\t\tb", "a\x96\xDA     b"},
      {"no tab", "no tab"},
  };
  Lines entry;
  for (const Case& c : cases) entry.push_back(c.line);
  LoadLines(entry);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(doc.GetLine(static_cast<int>(i)), cases[i].expanded) << i;
  }
}

TEST_F(HyperTextTest, AnUnreadableEntryFileIsReportedAndLoadsNothing) {
  const std::string path = files.base + "/TxtData/Missing.txt";
  EXPECT_EQ(doc.Load(path), -1);
  // Compared before the second Load, so the list holds the missing file's message alone.
  EXPECT_EQ(platform.messages, (Lines{path + kUnreadable}));
  EXPECT_EQ(doc.GetLineCount(), 0);
  EXPECT_EQ(doc.Load(files.base + "/TxtData"), -1) << "a folder is no file";
}

// A failed include does not fail the load: LoadLines still expects 0, and the includes after it
// are read.
TEST_F(HyperTextTest, AnUnreadableIncludeIsReportedAndSkipped) {
  files.Write("ok.txt", {"ok"});
  LoadLines({"f:gone.txt", "f:ok.txt", "x"});
  EXPECT_EQ(DocLines(), (Lines{"x", "ok"}));
  EXPECT_EQ(platform.messages, (Lines{files.base + "/TxtData/gone.txt" + kUnreadable}));
}

TEST_F(HyperTextTest, IncludeNamesThatLeaveTxtDataAreRefusedLikeUnreadableFiles) {
  // This file exists just above TxtData, so the first names are refused for where they lead and
  // not because nothing is there.
  files.WriteRaw("../outside.txt", "secret\r\n");
  std::filesystem::create_directories(files.base + "/TxtData/sub");
  files.Write("sub/in.txt", {"in"});
  const Lines refused = {"../outside.txt", files.base + "/outside.txt", "sub/../../outside.txt",
                         "..\\outside.txt", "C:\\outside.txt"};
  Lines entry;
  for (const std::string& name : refused) entry.push_back("f:" + name);
  entry.push_back("f:sub/in.txt");
  LoadLines(entry);
  EXPECT_EQ(DocLines(), (Lines{"in"}));
  Lines expected;
  for (const std::string& name : refused) {
    // The message shows the name as written in the include line, put after the folder without
    // being resolved, even for an absolute path.
    expected.push_back(files.base + "/TxtData/" + name + kUnreadable);
  }
  EXPECT_EQ(platform.messages, expected);
}

// 127 bytes and the closing zero fill the 128. Both files exist, so only the length can explain
// the failure.
TEST_F(HyperTextTest, IncludeNamesMustFitTheirBufferOf128Bytes) {
  const std::string fits = std::string(123, 'n') + ".txt";  // 127 bytes
  const std::string tooLong = std::string(124, 'n') + ".txt";
  files.Write(fits, {"fits"});
  files.Write(tooLong, {"too long"});
  LoadLines({"f:" + tooLong, "f:" + fits});
  EXPECT_EQ(DocLines(), (Lines{"fits"}));
  EXPECT_EQ(platform.messages, (Lines{files.base + "/TxtData/" + tooLong + kUnreadable}));
}

TEST_F(HyperTextTest, IncludeLinesPastTheTwentiethAreDroppedSilently) {
  Lines entry;
  for (int i = 0; i < 22; ++i) {
    const std::string name = "i" + std::to_string(i) + ".txt";
    files.Write(name, {name});
    entry.push_back("f:" + name);
  }
  // Places 1 to 20 go to the empty include and i1 to i19, which leaves 19 lines; i20 and i21 are
  // not read.
  entry[0] = "f:";  // an empty include still takes its place among the twenty
  LoadLines(entry);
  ASSERT_EQ(doc.GetLineCount(), 19);
  EXPECT_EQ(doc.GetLine(0), "i1.txt");
  EXPECT_EQ(doc.GetLine(18), "i19.txt");
}

TEST_F(HyperTextTest, ReadingStopsAtTenThousandLines) {
  files.Write("inc.txt", {"never read"});
  // One slot is left free. The comment does not use it, so "last" still fits and reaches the limit
  // exactly.
  Lines entry(CHyperText::kMaxLines - 1, "x");
  entry.push_back("// a comment takes no slot");
  entry.push_back("last");
  entry.push_back("f:inc.txt");  // past the limit: never seen
  entry.push_back("beyond");
  LoadLines(entry);
  EXPECT_EQ(doc.GetLineCount(), CHyperText::kMaxLines);
  EXPECT_EQ(doc.GetLine(CHyperText::kMaxLines - 1), "last");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(HyperTextTest, IncludedFilesStopAtTenThousandLinesToo) {
  files.Write("a.txt", Lines(CHyperText::kMaxLines, "a"));
  files.Write("b.txt", {"b"});
  // "e" takes the first slot, so a.txt loses its last line and b.txt adds nothing.
  LoadLines({"e", "f:a.txt", "f:b.txt"});
  EXPECT_EQ(doc.GetLineCount(), CHyperText::kMaxLines);
  EXPECT_EQ(doc.GetLine(CHyperText::kMaxLines - 1), "a");
}

// The first load has an include of its own: were the list of includes kept, "inc" would appear
// again after the second file's lines. Topics, sorted keywords and lookup must start afresh as
// well.
TEST_F(HyperTextTest, ASecondLoadStartsFromAnEmptyDocument) {
  files.Write("inc.txt", {"inc"});
  LoadLines({"f:inc.txt", "[*]", "k1:first", "l1:", "d:"});
  const std::string second = files.Write("Second.txt", {"[*]", "k1:other", "d:body"});
  ASSERT_EQ(doc.Load(second), 0);
  EXPECT_EQ(DocLines(), (Lines{"[*]", "k1:other", "d:body"}));
  EXPECT_EQ(doc.GetTopicCount(), 1);
  EXPECT_EQ(SortedK1(), (Lines{"other"}));
  EXPECT_EQ(doc.FindTopicIndex("first"), -1);
}

TEST_F(HyperTextTest, ALoadWithFewerTopicsLeavesNoneOfTheLastLoadBehind) {
  LoadLines({"[*]", "k1:one", "[*]", "k1:two", "[*]", "k1:three"});
  ASSERT_EQ(doc.GetTopicCount(), 3);
  LoadLines({"[*]", "k1:only"});
  EXPECT_EQ(doc.GetTopicCount(), 1);
  EXPECT_EQ(doc.GetTopic(0).k1, "only");
  // Index 2 is past the new count but held "three" before; reading it must give an empty topic.
  EXPECT_EQ(doc.GetTopic(2).k1, "");
  EXPECT_EQ(doc.GetTopic(2).index, 0);
}
