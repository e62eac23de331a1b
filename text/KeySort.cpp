#include "text/KeySort.h"

#include <cstring>

#include "text/ShiftJis.h"

namespace {

template <typename Key, typename Greater>
void InsertionSort(int count, Key keys[], int order[], Greater greater) {
  for (int i = 1; i < count; ++i) {
    Key key = keys[i];
    const int item = order[i];
    int j = i - 1;
    for (; j >= 0 && greater(keys[j], key); --j) {
      keys[j + 1] = keys[j];
      order[j + 1] = order[j];
    }
    keys[j + 1] = key;
    order[j + 1] = item;
  }
}

int CompareFolded(const char* a, const char* b) { return sjis::CompareNoCase(a, b); }

}  // namespace

void SortIntKeys(int count, int keys[], int order[]) {
  InsertionSort(count, keys, order, [](int a, int b) { return a > b; });
}

void SortKeysExact(int count, const char* keys[], int order[]) {
  InsertionSort(count, keys, order,
                [](const char* a, const char* b) { return std::strcmp(a, b) > 0; });
}

void SortKeys(int count, const char* keys[], int order[]) {
  InsertionSort(count, keys, order,
                [](const char* a, const char* b) { return CompareFolded(a, b) > 0; });
}

int QuickSortKeys(const char* keys[], int order[], int lo, int hi) {
  do {
    const char* pivot = keys[(lo + hi) / 2];
    int i = lo;
    int j = hi;
    do {
      while (CompareFolded(keys[i], pivot) < 0) ++i;
      while (CompareFolded(keys[j], pivot) > 0) --j;
      if (i <= j) {
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
        ++i;
        --j;
      }
    } while (i <= j);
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
  for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = keys[order[i]].c_str();
  SortKeys(static_cast<int>(order.size()), sorted.data(), order.data());
}
