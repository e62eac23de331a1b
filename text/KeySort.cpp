// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/KeySort.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "text/ShiftJis.h"

namespace {

// A stable ascending sort that moves `order` with `keys`. Its result is exactly that
// of the classic insertion sort (equal keys keep their relative order), in n log n,
// so that a thousand-row list sorts within a frame.
template <typename Key, typename Greater>
void StableSort(int count, Key keys[], int order[], Greater greater) {
  // Also turns back a negative count, which the cast below would make huge.
  if (count < 2) return;
  std::vector<std::pair<Key, int>> items(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) items[i] = {keys[i], order[i]};
  // The swapped arguments turn greater into less; equal keys give false both ways, which keeps
  // them in order.
  std::stable_sort(items.begin(), items.end(),
                   [&greater](const auto& a, const auto& b) { return greater(b.first, a.first); });
  for (int i = 0; i < count; ++i) {
    keys[i] = items[i].first;
    order[i] = items[i].second;
  }
}

int CompareFolded(const char* a, const char* b) { return sjis::CompareNoCase(a, b); }

}  // namespace

void SortIntKeys(int count, int keys[], int order[]) {
  StableSort(count, keys, order, [](int a, int b) { return a > b; });
}

void SortKeysExact(int count, const char* keys[], int order[]) {
  StableSort(count, keys, order,
             [](const char* a, const char* b) { return std::strcmp(a, b) > 0; });
}

void SortKeys(int count, const char* keys[], int order[]) {
  StableSort(count, keys, order,
             [](const char* a, const char* b) { return CompareFolded(a, b) > 0; });
}

int QuickSortKeys(const char* keys[], int order[], int lo, int hi) {
  do {
    // Holds the text pointer, not the slot, so the swaps below cannot change the pivot.
    const char* pivot = keys[(lo + hi) / 2];
    int i = lo;
    int j = hi;
    do {
      while (CompareFolded(keys[i], pivot) < 0) ++i;
      while (CompareFolded(keys[j], pivot) > 0) --j;
      // Keys equal to the pivot are swapped too, and both indexes then move on, without which the
      // loop would not end.
      if (i <= j) {
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    // The smaller part recurses and the larger one stays in the loop, so the depth grows only with
    // the logarithm of the row count.
    if (j - lo < hi - i) {
      if (lo < j) QuickSortKeys(keys, order, lo, j);
      lo = i;
    } else {
      if (i < hi) QuickSortKeys(keys, order, i, hi);
      hi = j;
    }
  } while (lo < hi);
  return 0;
}

void SortOrderByKeys(const std::vector<std::string>& keys, std::vector<int>& order) {
  std::vector<const char*> sorted(order.size());
  // Only pointers are sorted, so keys can still be indexed by row afterwards: keys b, a with order
  // 0, 1 give order 1, 0.
  for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = keys[order[i]].c_str();
  SortKeys(static_cast<int>(order.size()), sorted.data(), order.data());
}
