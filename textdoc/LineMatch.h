// SPDX-License-Identifier: GPL-3.0-or-later
// Which lines of an edited text are lines of the text as it was read, so that those
// lines can be written back with their original bytes and line ends.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// For each of the `afterCount` lines, the index of the equal line among the
// `beforeCount` lines that it was kept from, or -1 for a new or changed line. The
// matches are a longest common subsequence when it is found within `maxEdits` inserted
// or removed lines and `maxComparisons` calls of `equal(before, after)`; otherwise
// only the common head and tail are matched, which bounds time and memory.
std::vector<std::ptrdiff_t> MatchLines(std::size_t beforeCount, std::size_t afterCount,
                                       const std::function<bool(std::size_t, std::size_t)>& equal,
                                       std::size_t maxEdits = 1000,
                                       std::size_t maxComparisons = 50'000'000);

// For each line of `matches` (as MatchLines gives them) that was matched to none, the
// line of the text before that it stands in place of: between two matched lines the
// unmatched lines of either side are paired in order. -1 for a matched line and for an
// added line beyond those pairs.
std::vector<std::ptrdiff_t> ReplacedLines(const std::vector<std::ptrdiff_t>& matches,
                                          std::size_t beforeCount);
