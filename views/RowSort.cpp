// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RowSort.h"

#include <algorithm>

#include "text/KeySort.h"
#include "text/ShiftJis.h"

// Makes key texts whose byte order is the wanted row order, and sorts a row order by them.
// MakeSortKey cuts the tail first, so the space left for the text cannot drop below zero: a 3-byte
// tail leaves 26 bytes.
std::string MakeSortKey(std::string_view text, std::string_view tail) {
  tail = sjis::CutToBytes(tail, kSortKeyBytes);
  std::string key(sjis::CutToBytes(text, kSortKeyBytes - tail.size()));
  key.append(tail);
  return key;
}

std::string NumberKey(int32_t value) {
  // Flipping the sign bit adds 2^31: -1 becomes 2147483647 and 0 becomes 2147483648, so negatives
  // sort first.
  const uint32_t offset = static_cast<uint32_t>(value) ^ 0x80000000u;
  std::string key(10, '0');
  for (uint32_t rest = offset, i = 10; rest != 0; rest /= 10) key[--i] = '0' + rest % 10;
  return key;
}

std::string WideNumberKey(int64_t value) {
  const uint64_t offset = static_cast<uint64_t>(value) ^ 0x8000000000000000u;
  std::string key(20, '0');
  for (uint64_t rest = offset, i = 20; rest != 0; rest /= 10) key[--i] = '0' + rest % 10;
  return key;
}

void SortRowOrder(const std::vector<std::string>& keys, std::vector<int>& order,
                  SortDirection direction) {
  // Entries of `order` past the last key keep their places.
  const std::size_t count = std::min(keys.size(), order.size());
  std::vector<const char*> sortedKeys(count);
  for (std::size_t i = 0; i < count; ++i) sortedKeys[i] = keys[i].c_str();
  // Descending sorts a copy of the order and writes it back reversed.
  std::vector<int> sorted(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count));
  SortKeys(static_cast<int>(count), sortedKeys.data(), sorted.data());
  if (direction == SortDirection::kDescending) std::reverse(sorted.begin(), sorted.end());
  std::copy(sorted.begin(), sorted.end(), order.begin());
}
