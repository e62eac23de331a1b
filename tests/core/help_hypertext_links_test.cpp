// SPDX-License-Identifier: GPL-3.0-or-later
// The links of a display line: occurrences of first keywords.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/help_fixture.h"

namespace {

struct Link {
  std::string word;
  int start, end;
  bool operator==(const Link&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Link& link) {
  return out << link.word << "@" << link.start << "-" << link.end;
}

using Links = std::vector<Link>;

Links AsList(const LineLinks& links) {
  Links list;
  for (int i = 0; i < links.count; ++i)
    list.push_back({links.word[i], links.start[i], links.end[i]});
  return list;
}

}  // namespace

TEST_F(HyperTextTest, LinksAreFirstKeywordOccurrencesWithoutNestedOnes) {
  struct Case {
    std::vector<std::string> k1s;
    std::string own, line;
    Links links;
  } cases[] = {
      {{"ab", "abc"}, "", "xabcx", {{"abc", 1, 4}}},
      {{"ab", "bc"}, "", "abc", {{"bc", 1, 3}, {"ab", 0, 2}}},  // later keys first
      {{"ab", "abc"}, "abc", "xabcx", {}},  // ab is dropped as nested before abc goes
      {{"ab", "abc"}, "ab", "xabcx ab", {{"abc", 1, 4}}},
      {{"bc", "abc"}, "", "abc", {{"abc", 0, 3}}},  // same end, earlier start wins
      {{"b", "abc"}, "", "abcb", {{"b", 3, 4}, {"abc", 0, 3}}},
      {{"same", "same"}, "", "a same", {{"same", 2, 6}, {"same", 2, 6}}},  // both kept
      {{"aa"}, "", "aaaaa", {{"aa", 0, 2}, {"aa", 2, 4}}},  // the search goes on past each
      {{"Ab"}, "", "ab AB Ab", {{"Ab", 6, 8}}},             // exact bytes
      // On character boundaries only: "A" (41) inside "ア" (83 41) is no occurrence.
      {{"A"}, "", "\x83\x41 A", {{"A", 3, 4}}},
      {{"\x96\xDA\x8E\x9F"}, "", "x\x96\xDA\x8E\x9F", {{"\x96\xDA\x8E\x9F", 1, 5}}},
      {{"x"}, "", "", {}},
      {{"ab"}, "ab", "ab", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> entry;
    for (const std::string& k1 : c.k1s) entry.insert(entry.end(), {"[*]", "k1:" + k1});
    LoadLines(entry);
    EXPECT_EQ(AsList(doc.FindLinks(c.own, c.line)), c.links) << c.line << " own " << c.own;
  }
}

TEST_F(HyperTextTest, ALineYieldsAtMostTenLinksCountedBeforeNestedOnesGo) {
  LoadLines({"[*]", "k1:a", "[*]", "k1:ab"});
  EXPECT_EQ(doc.FindLinks("", std::string(12, 'a')).count, 10);
  // "ab" is found 6 times, "a" 4 more times (all inside an "ab", so they go); the
  // search stops there and never reaches the "a" at the end.
  const Links links = AsList(doc.FindLinks("", "ababababababa"));
  ASSERT_EQ(links.size(), 6u);
  EXPECT_EQ(links.back(), (Link{"ab", 10, 12}));
}

TEST_F(HyperTextTest, OnlyFirstKeywordsMakeLinks) {
  LoadLines({"[*]", "k1:one", "k2:two", "k3:three"});
  EXPECT_EQ(AsList(doc.FindLinks("", "one two three")), (Links{{"one", 0, 3}}));
}
