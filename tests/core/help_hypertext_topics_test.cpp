// SPDX-License-Identifier: GPL-3.0-or-later
// Topics, their keywords and bodies, the keyword orders and the generated index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/help_fixture.h"

using Lines = std::vector<std::string>;

// Checks how a help text becomes searchable topics. Tests load a list of lines into one document
// through the fixture, then query it: a "[*]" line opens a topic, k1: to k3: give its keywords, d:
// starts its body, and l1: to l5: ask for a generated index with that many columns. Loading
// appends the index to the lines, so a lookup reads it like an ordinary body. The platform's beep
// and message counts show what a lookup reports.
TEST_F(HyperTextTest, TopicsAreFoundByAnyOfTheirKeywordsWithTheirBody) {
  LoadLines({"before any topic", "[*]", "k1:one", "k2:uno", "k3:eins", "hidden", "d:first line",
             "second", "", "[*]", "k1:two", "d:", "2"});
  ASSERT_EQ(doc.GetTopicCount(), 2);
  for (const char* keyword : {"one", "uno", "eins"}) {
    const TopicView view = doc.FindTopic(keyword);
    EXPECT_EQ(view.index, 0) << keyword;
    EXPECT_EQ(view.k1, "one");
    EXPECT_EQ(view.k3, "eins");
    // Line numbers count from 0 and include the text before the first topic, so the d: line is 6.
    // The body runs from there to the next "[*]", blank lines included; "hidden" stands before the
    // tag and stays out.
    EXPECT_EQ(view.bodyLine, 6);
    EXPECT_EQ(view.lines, (Lines{"first line", "second", ""}));
  }
  EXPECT_EQ(doc.FindTopic("two").lines, (Lines{"", "2"}));
  EXPECT_EQ(platform.beeps, 0);
}

TEST_F(HyperTextTest, MarkersAndTagsAreRecognisedAsWritten) {
  LoadLines({"[*]", "K1:caps", "K2:Caps2", "D:", "body", "[*] ", "k1:not a topic", "[*]", "k1:real",
             "d:x", "k1:late"});
  EXPECT_EQ(doc.GetTopicCount(), 2) << "a marker with a trailing blank opens no topic";
  // The later k1: replaces "caps", since tags count until the next exact "[*]"; K2:Caps2 shows
  // that a capital tag sets its keyword too.
  EXPECT_EQ(doc.GetTopic(0).k1, "not a topic") << "it is text inside the first topic";
  EXPECT_EQ(doc.GetTopic(0).k2, "Caps2");
  EXPECT_EQ(doc.GetTopic(0).bodyLine, 3);
  // A tag after the body marker both takes effect and is shown.
  EXPECT_EQ(doc.GetTopic(1).k1, "late");
  EXPECT_EQ(doc.FindTopic("late").lines, (Lines{"x", "k1:late"}));
}

TEST_F(HyperTextTest, ACapitalBodyMarkerTakesTheBodyFromTheNextLowerCaseMarker) {
  LoadLines({"[*]", "k1:caps", "D:own", "own body", "[*]", "k1:next", "d:next body", "n2"});
  const TopicView view = doc.FindTopic("caps");
  EXPECT_EQ(view.bodyLine, 2);
  // D: sets bodyLine to 2, but the text is read from the next d: line, here in the following
  // topic, so "own body" is not shown.
  EXPECT_EQ(view.lines, (Lines{"next body", "n2"}));
}

TEST_F(HyperTextTest, ACapitalBodyMarkerWithNoLaterMarkerShowsTheFirstLineLessTwoBytes) {
  LoadLines({"head line", "[*]", "k1:caps", "D:own", "own body"});
  EXPECT_EQ(doc.FindTopic("caps").lines, (Lines{"ad line"}));
}

TEST_F(HyperTextTest, ATopicWithoutBodyBeepsAndStillGivesItsKeywords) {
  LoadLines({"[*]", "k1:bare", "k3:three", "text", "[*]", "k1:x", "d:x"});
  const TopicView view = doc.FindTopic("bare");
  EXPECT_EQ(view.lineCount(), 0);
  EXPECT_EQ(view.bodyLine, -1);
  EXPECT_EQ(view.k3, "three");
  EXPECT_EQ(platform.beeps, 1);
}

TEST_F(HyperTextTest, AnUnknownKeywordGivesNoLinesAndRepeatsThePreviousAnswer) {
  LoadLines({"[*]", "k1:a", "d:x", "[*]", "k1:b", "d:y"});
  EXPECT_EQ(doc.FindTopic("nothing").index, 0);
  EXPECT_EQ(doc.FindTopic("nothing").k1, "");
  doc.FindTopic("b");
  const TopicView view = doc.FindTopic("nothing");
  EXPECT_EQ(view.lineCount(), 0);
  // An unknown keyword leaves index and k1 from the lookup before it, here "b", so index alone
  // does not tell a miss; FindTopicIndex does, with -1.
  EXPECT_EQ(view.index, 1);
  EXPECT_EQ(view.k1, "b");
  EXPECT_EQ(doc.FindTopicIndex("nothing"), -1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(platform.beeps, 0);
}

TEST_F(HyperTextTest, ASecondKeywordOnlyTopicIsMissingFromTheFirstKeywordsAndTheIndex) {
  LoadLines(
      {"[*]", "k1:index", "l1:", "[*]", "k2:second only", "d:body", "[*]", "k1:first", "d:f"});
  EXPECT_EQ(SortedK1(), (Lines{"first", "index"}));
  EXPECT_EQ(doc.GetK2Count(), 1);
  EXPECT_EQ(doc.GetSortedK2(0), "second only");
  EXPECT_EQ(doc.FindTopic("second only").lines, (Lines{"body"}));
  EXPECT_EQ(doc.FindTopic("index").lines, (Lines{"", "first"}));
  EXPECT_EQ(doc.FindLinks("", "second only").count, 0);
}

TEST_F(HyperTextTest, AnEmptyKeywordFindsTheFirstTopicLackingOne) {
  LoadLines({"[*]", "k1:a", "k2:b", "k3:c", "d:x", "[*]", "k1:d", "k2:e", "d:y"});
  EXPECT_EQ(doc.FindTopic("").index, 1);
  EXPECT_EQ(doc.GetTopicK1(5), "");
  EXPECT_EQ(doc.GetTopicK1(-1), "");
}

TEST_F(HyperTextTest, DuplicateFirstKeywordsFindTheFirstTopic) {
  LoadLines({"[*]", "k1:same", "d:first", "[*]", "k1:same", "d:second"});
  EXPECT_EQ(doc.FindTopic("same").lines, (Lines{"first"}));
  EXPECT_EQ(SortedK1(), (Lines{"same", "same"}));
}

TEST_F(HyperTextTest, KeywordsSortFoldedWithTheMiddlePivotQuicksort) {
  struct Case {
    Lines k1s;
    Lines sorted;
  } cases[] = {
      {{"b", "A", "c"}, {"A", "b", "c"}},
      // Equal keys come out as that quicksort leaves them: "B" and "b" swap places.
      {{"B", "a", "b"}, {"a", "b", "B"}},
      // Only 25 bytes make the key: these two are equal keys and also swap.
      {{std::string(25, 'x') + "1", std::string(25, 'x') + "2"},
       {std::string(25, 'x') + "2", std::string(25, 'x') + "1"}},
      // Topics without a first keyword sort last and are not counted.
      {{"", "z", ""}, {"z"}},
  };
  for (const Case& c : cases) {
    Lines entry;
    for (const std::string& k1 : c.k1s) {
      entry.insert(entry.end(), {"[*]", k1.empty() ? "k2:only" : "k1:" + k1, "d:"});
    }
    LoadLines(entry);
    EXPECT_EQ(SortedK1(), c.sorted) << c.k1s[0];
  }
}

TEST_F(HyperTextTest, TheSortKeyCutMayFallInsideADoubleByteCharacter) {
  // 24 bytes, then a double-byte character whose second byte is past the cut.
  const std::string prefix(24, 'a');
  // The 25-byte key is the 24 letters plus 0x96, so DA against DB and the digits after them play
  // no part; comparing whole characters would leave the DA topic first.
  LoadLines({"[*]", "k1:" + prefix + "\x96\xDA" + "2", "[*]", "k1:" + prefix + "\x96\xDB" + "1"});
  EXPECT_EQ(doc.GetSortedK1(0), prefix + "\x96\xDB" + "1") << "equal 25-byte keys swap";
}

namespace {

// Builds topic "Index" with the given level tag, then e1 to eN with empty bodies. "own body" comes
// back from a lookup when no index was generated.
Lines IndexDocument(const std::string& level, int entries) {
  Lines lines = {"[*]", "k1:Index", level, "d:own body"};
  for (int i = 1; i <= entries; ++i) {
    lines.insert(lines.end(), {"[*]", "k1:e" + std::to_string(i), "d:"});
  }
  return lines;
}

std::string Padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

}  // namespace

// Columns are 40, 30, 20 and 15 wide for levels 2 to 5, and the last entry of a partly filled row
// is padded too. When the entries fill the last row, as 4 do in two columns, an empty row follows.
TEST_F(HyperTextTest, TheIndexLaysOutTheOtherFirstKeywordsInColumns) {
  struct Case {
    std::string level;
    int entries;
    Lines body;
  } cases[] = {
      {"l1:", 3, {"", "e1", "e2", "e3"}},
      {"l2:", 5, {"", Padded("e1", 40) + "e2", Padded("e3", 40) + "e4", Padded("e5", 40)}},
      {"l2:", 4, {"", Padded("e1", 40) + "e2", Padded("e3", 40) + "e4", ""}},
      {"L3:", 4, {"", Padded(Padded("e1", 30) + "e2", 60) + "e3", Padded("e4", 30)}},
      {"l4:", 4, {"", Padded(Padded(Padded("e1", 20) + "e2", 40) + "e3", 60) + "e4", ""}},
      {"l5:", 1, {"", Padded("e1", 15)}},
      {"l2:", 0, {"", ""}},
  };
  for (const Case& c : cases) {
    LoadLines(IndexDocument(c.level, c.entries));
    const TopicView view = doc.FindTopic("Index");
    EXPECT_EQ(view.lines, c.body) << c.level << " " << c.entries;
    // One closing line follows the body. For l1: with 3 entries the body takes 4 lines, so it
    // starts 5 lines before the end.
    EXPECT_EQ(view.bodyLine, doc.GetLineCount() - static_cast<int>(c.body.size()) - 1);
    // The index ends the last topic's body.
    EXPECT_EQ(doc.FindTopic("e" + std::to_string(c.entries)).lineCount(), c.entries ? 1 : 0);
  }
}

TEST_F(HyperTextTest, AnEntryThatReachesItsWidthGetsNoSpace) {
  const std::string wide(45, 'w');
  LoadLines({"[*]", "k1:Index", "l2:", "[*]", "k1:" + wide, "[*]", "k1:x"});
  EXPECT_EQ(doc.FindTopic("Index").lines, (Lines{"", wide + "x", ""}));
}

TEST_F(HyperTextTest, TheFewestColumnsWinAndTheLastTopicOfThatLevel) {
  // C wins over A as the later l3: topic. The index replaces "c body" and lists A and B but not C
  // itself.
  LoadLines({"[*]", "k1:A", "l3:", "[*]", "k1:B", "l4:", "[*]", "k1:C", "l3:", "d:c body"});
  // Built once, in three columns, for C.
  EXPECT_EQ(doc.FindTopic("C").lines, (Lines{"", Padded(Padded("A", 30) + "B", 60)}));
  EXPECT_EQ(doc.FindTopic("B").lineCount(), 0);
  EXPECT_EQ(platform.beeps, 1);
}

TEST_F(HyperTextTest, TheIndexStopsAddingEntriesAtTheLineCapacity) {
  Lines entry = IndexDocument("l1:", 3);
  entry.resize(CHyperText::kMaxLines - 4, "filler");
  LoadLines(entry);
  // Four lines are free: the blank first line, e1, e2 and the closing line take them, so e3 is
  // dropped and the closing line still fits.
  EXPECT_EQ(doc.GetLineCount(), CHyperText::kMaxLines);
  EXPECT_EQ(doc.FindTopic("Index").lines, (Lines{"", "e1", "e2"}));
}

TEST_F(HyperTextTest, NoIndexWhenNotEvenItsMarkersFit) {
  Lines entry = IndexDocument("l1:", 1);
  entry.resize(CHyperText::kMaxLines - 1, "filler");
  LoadLines(entry);
  EXPECT_EQ(doc.GetLineCount(), CHyperText::kMaxLines - 1);
  EXPECT_EQ(doc.FindTopic("Index").lines.front(), "own body");
}

TEST_F(HyperTextTest, TopicsStopAtOneThousand) {
  Lines entry;
  // The <= writes 1001 topics, t0 to t1000, one more than the limit.
  for (int t = 0; t <= CHyperText::kMaxTopics; ++t) {
    entry.insert(entry.end(), {"[*]", "k1:t" + std::to_string(t), "d:"});
  }
  LoadLines(entry);
  EXPECT_EQ(doc.GetTopicCount(), CHyperText::kMaxTopics);
  EXPECT_EQ(doc.GetK1Count(), CHyperText::kMaxTopics);
  EXPECT_EQ(doc.FindTopicIndex("t999"), 999);
  EXPECT_EQ(doc.FindTopicIndex("t1000"), -1);
}
