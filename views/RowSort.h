// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the row order of a list view by per-row key texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A sort key holds at most 29 bytes.
inline constexpr std::size_t kSortKeyBytes = 29;

// `text` followed by `tail`, with `text` cut on a Shift-JIS character boundary so that
// the key fits kSortKeyBytes (the tail, a number part, is kept whole).
std::string MakeSortKey(std::string_view text, std::string_view tail);

// Ten digits whose byte order is the numeric order of any int32 value, negative ones
// included (the value offset by 2^31).
std::string NumberKey(int32_t value);
// The same in twenty digits for any int64 value (the value offset by 2^63).
std::string WideNumberKey(int64_t value);

enum class SortDirection { kAscending, kDescending };

// keys[i] is the key of the row at position i, order[i]; sorts the first keys.size()
// entries of `order` into the order SortKeys gives (stable, ascending, ASCII letters
// folded, up to a NUL byte). Descending is that order reversed, so equal keys come out
// in reverse.
void SortRowOrder(const std::vector<std::string>& keys, std::vector<int>& order,
                  SortDirection direction);
