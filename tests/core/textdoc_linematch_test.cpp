// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "textdoc/LineMatch.h"

namespace {

using Lines = std::vector<std::string>;

// Tests MatchLines, which gives for each line of the after text the index of its partner in the
// before text, or -1 for none. Match adapts two string vectors to its index-based callback and
// passes generous default limits. ExpectConsistent checks that a result is a valid pairing; the
// fixed cases also compare the exact indices, and the random ones compare the number of matches
// with LcsLength, computed independently. The last test lowers the limits to see which matches
// remain.
std::vector<std::ptrdiff_t> Match(const Lines& before, const Lines& after,
                                  std::size_t maxEdits = 1000,
                                  std::size_t maxComparisons = 1'000'000) {
  return MatchLines(
      before.size(), after.size(),
      [&](std::size_t b, std::size_t a) { return before[b] == after[a]; }, maxEdits,
      maxComparisons);
}

// Every match must pair equal lines in increasing order on both sides.
void ExpectConsistent(const Lines& before, const Lines& after,
                      const std::vector<std::ptrdiff_t>& m) {
  // A wrong size has to stop the check here, because the loop uses positions in m to index after.
  ASSERT_EQ(m.size(), after.size());
  std::ptrdiff_t last = -1;
  for (std::size_t a = 0; a < m.size(); ++a) {
    if (m[a] < 0) continue;
    ASSERT_LT(static_cast<std::size_t>(m[a]), before.size());
    EXPECT_EQ(before[static_cast<std::size_t>(m[a])], after[a]);
    // Strictly greater, so no before line is paired twice; last starts at -1 to let index 0 pass.
    EXPECT_GT(m[a], last);
    last = m[a];
  }
}

TEST(LineMatchTest, FindsTheLongestCommonLinesAcrossScatteredEdits) {
  struct Case {
    Lines before, after;
    std::vector<std::ptrdiff_t> expected;
  };
  const Case cases[] = {
      {{"a", "b", "c"}, {"a", "b", "c"}, {0, 1, 2}},
      {{"a", "b", "c"}, {"a", "X", "c"}, {0, -1, 2}},
      {{"a", "b", "c", "d", "e"}, {"a", "X", "c", "d", "Y", "e"}, {0, -1, 2, 3, -1, 4}},
      {{"a", "b", "c", "d"}, {"b", "d"}, {1, 3}},
      {{"x"}, {"n", "x", "n"}, {-1, 0, -1}},
      {{}, {"a"}, {-1}},
      {{"a"}, {}, {}},
      {{"a", "a", "b"}, {"b", "a", "a"}, {-1, 0, 1}},
  };
  for (const Case& c : cases) {
    const auto m = Match(c.before, c.after);
    EXPECT_EQ(m, c.expected);
    ExpectConsistent(c.before, c.after, m);
  }
}

// t[i][j] is the length for the first i lines of a and the first j of b; row and column 0 stay
// zero for an empty prefix. Equal last lines extend the diagonal, otherwise the better result of
// dropping one line from either side is kept.
std::size_t LcsLength(const Lines& a, const Lines& b) {
  std::vector<std::vector<std::size_t>> t(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      t[i][j] = a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
    }
  }
  return t[a.size()][b.size()];
}

TEST(LineMatchTest, RandomTextsMatchAsManyLinesAsTheLongestCommonSubsequence) {
  std::mt19937 random(7);
  const auto randomLines = [&] {
    // Zero to 11 lines over three letters give empty texts and many repeats. Several longest
    // matchings can then exist, so the test compares counts, not indices.
    Lines lines(random() % 12);
    for (auto& line : lines) line = std::string(1, static_cast<char>('a' + random() % 3));
    return lines;
  };
  for (int round = 0; round < 500; ++round) {
    const Lines before = randomLines();
    const Lines after = randomLines();
    const auto m = Match(before, after);
    ExpectConsistent(before, after, m);
    EXPECT_EQ(
        static_cast<std::size_t>(std::count_if(m.begin(), m.end(), [](auto i) { return i >= 0; })),
        LcsLength(before, after));
  }
}

TEST(LineMatchTest, GivesUpOnTheMiddleBeyondItsLimitsButKeepsHeadAndTail) {
  Lines before{"head"}, after{"head"};
  for (int i = 0; i < 50; ++i) {
    before.push_back("old" + std::to_string(i));
    before.push_back("same" + std::to_string(i));
    after.push_back("new" + std::to_string(i));
    after.push_back("same" + std::to_string(i));
  }
  before.push_back("tail");
  after.push_back("tail");
  const auto full = Match(before, after);
  EXPECT_EQ(full[2], 2);  // "same0"
  ExpectConsistent(before, after, full);

  // Each limit is hit on its own. A full match needs 100 edits (50 old lines out, 50 new in), so
  // 10 is too few; the second call keeps 1000 edits but allows 500 comparisons.
  for (const auto& limited : {Match(before, after, 10), Match(before, after, 1000, 500)}) {
    ExpectConsistent(before, after, limited);
    EXPECT_EQ(limited.front(), 0);
    EXPECT_EQ(limited.back(), static_cast<std::ptrdiff_t>(before.size() - 1));
    EXPECT_EQ(limited[2], -1);
  }
}

}  // namespace
