// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdoc/LineMatch.h"

#include <algorithm>

namespace {

using EqualFn = std::function<bool(std::size_t, std::size_t)>;
using Index = std::ptrdiff_t;

// Myers' O(ND) difference of before[b0, b0 + n) and after[a0, a0 + m).
class MiddleMatcher {
 public:
  // Keeps a reference to equal, which must outlive the matcher.
  MiddleMatcher(std::size_t b0, std::size_t a0, const EqualFn& equal, std::size_t comparisons)
      : m_b0(b0), m_a0(a0), m_equal(equal), m_budget(comparisons) {}

  // Tries rising edit counts d and stops at the first that reaches (n, m), so the count is
  // minimal. It writes to matches only on success. m_trace is not cleared, so a matcher serves one
  // run.
  bool Run(Index n, Index m, Index maxEdits, std::vector<Index>& matches) {
    // m_trace[d][k + d]: the furthest x on diagonal k = x - y after d edits.
    for (Index d = 0; d <= std::min(n + m, maxEdits); ++d) {
      // Rows 0 to D take (D + 1)^2 entries together, about a million for 1000 edits.
      std::vector<Index> v(static_cast<std::size_t>(2 * d + 1));
      for (Index k = -d; k <= d; k += 2) {
        // Going down inserts an after line and keeps x; going right removes a before line and adds
        // 1. With one differing line on each side, d = 1 stores x = 0 on k = -1 and x = 1 on k =
        // 1; at d = 2, k = 0 goes down from x = 1 to (1, 1), the end.
        Index x = d == 0 ? 0 : (Down(d, k) ? Prev(d, k + 1) : Prev(d, k - 1) + 1);
        Index y = x - k;
        while (x < n && y < m && Same(x, y)) ++x, ++y;
        // Same also returns false once the budget is spent, so x may have stopped short and must
        // not be stored.
        if (m_budget == 0) return false;
        v[static_cast<std::size_t>(k + d)] = x;
        if (x >= n && y >= m) {
          m_trace.push_back(std::move(v));
          Backtrack(n, m, matches);
          return true;
        }
      }
      m_trace.push_back(std::move(v));
    }
    return false;
  }

 private:
  // The furthest x on diagonal k after d - 1 edits.
  Index Prev(Index d, Index k) const {
    return m_trace[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(k + d - 1)];
  }
  // Whether diagonal k is best reached at step d by an inserted line (from k + 1).
  bool Down(Index d, Index k) const {
    // The edge tests come first because they keep Prev inside row d - 1. On a tie the removal
    // wins.
    return k == -d || (k != d && Prev(d, k - 1) < Prev(d, k + 1));
  }

  bool Same(Index x, Index y) {
    if (m_budget == 0) return false;
    --m_budget;
    return m_equal(m_b0 + static_cast<std::size_t>(x), m_a0 + static_cast<std::size_t>(y));
  }

  // Walks back from the end point, repeating the choices Down made on the way forward, and records
  // the equal lines between the edits.
  void Backtrack(Index x, Index y, std::vector<Index>& matches) const {
    for (Index d = static_cast<Index>(m_trace.size()) - 1; d >= 0; --d) {
      Index prevX = 0;
      Index prevY = 0;
      if (d > 0) {
        const Index k = x - y;
        const Index prevK = Down(d, k) ? k + 1 : k - 1;
        prevX = Prev(d, prevK);
        prevY = prevX - prevK;
      }
      // Stops at the coordinate that the edit left unchanged; the other still differs by one,
      // which is the edit itself.
      for (; x > prevX && y > prevY; --x, --y) {
        matches[m_a0 + static_cast<std::size_t>(y - 1)] = static_cast<Index>(m_b0) + x - 1;
      }
      x = prevX;
      y = prevY;
    }
  }

  std::size_t m_b0;
  std::size_t m_a0;
  const EqualFn& m_equal;
  std::size_t m_budget;
  std::vector<std::vector<Index>> m_trace;
};

}  // namespace

std::vector<std::ptrdiff_t> MatchLines(std::size_t beforeCount, std::size_t afterCount,
                                       const EqualFn& equal, std::size_t maxEdits,
                                       std::size_t maxComparisons) {
  std::vector<Index> matches(afterCount, -1);
  const std::size_t common = std::min(beforeCount, afterCount);
  std::size_t head = 0;
  while (head < common && equal(head, head)) {
    matches[head] = static_cast<Index>(head);
    ++head;
  }
  std::size_t tail = 0;
  // Limited to what head left over, so no line is matched twice: for A A against A, head is 1 and
  // tail stays 0.
  while (tail < common - head && equal(beforeCount - 1 - tail, afterCount - 1 - tail)) {
    matches[afterCount - 1 - tail] = static_cast<Index>(beforeCount - 1 - tail);
    ++tail;
  }
  const Index n = static_cast<Index>(beforeCount - head - tail);
  const Index m = static_cast<Index>(afterCount - head - tail);
  if (n > 0 && m > 0) {
    std::vector<Index> middle = matches;
    MiddleMatcher matcher(head, head, equal, maxComparisons);
    // When the search gives up, matches still holds the common head and tail.
    if (matcher.Run(n, m, static_cast<Index>(maxEdits), middle)) matches = std::move(middle);
  }
  return matches;
}

// Relies on matched indices rising, so that the before lines between previous and next belong to
// this gap.
std::vector<std::ptrdiff_t> ReplacedLines(const std::vector<Index>& matches,
                                          std::size_t beforeCount) {
  std::vector<Index> replaced(matches.size(), -1);
  Index previous = -1;  // the before line of the last match
  for (std::size_t a = 0; a < matches.size();) {
    if (matches[a] >= 0) {
      previous = matches[a++];
      continue;
    }
    std::size_t gapEnd = a;
    while (gapEnd < matches.size() && matches[gapEnd] < 0) ++gapEnd;
    const Index next = gapEnd < matches.size() ? matches[gapEnd] : static_cast<Index>(beforeCount);
    // For matches 0, -1, -1, 2, the gap has previous 0 and next 2: the first line gets 1, the
    // second finds b = 2 and gets -1.
    for (Index b = previous + 1; a < gapEnd; ++a, ++b) replaced[a] = b < next ? b : -1;
  }
  return replaced;
}
