#include "views/RowSort.h"

#include <algorithm>

#include "text/ShiftJis.h"

std::string MakeSortKey(std::string_view text, std::string_view tail) {
  tail = sjis::CutToBytes(tail, kSortKeyBytes);
  std::string key(sjis::CutToBytes(text, kSortKeyBytes - tail.size()));
  key.append(tail);
  return key;
}

void SortRowOrder(const std::vector<std::string>& keys, std::vector<int>& order,
                  SortDirection direction) {
  const std::size_t count = std::min(keys.size(), order.size());
  // The order of SortKeys (stable, ASCII folded), but in n log n: its insertion sort
  // takes longer than a frame at 1000 rows.
  std::vector<std::size_t> positions(count);
  for (std::size_t i = 0; i < count; ++i) positions[i] = i;
  std::stable_sort(positions.begin(), positions.end(), [&keys](std::size_t a, std::size_t b) {
    return sjis::CompareNoCase(keys[a].c_str(), keys[b].c_str()) < 0;
  });
  if (direction == SortDirection::kDescending) std::reverse(positions.begin(), positions.end());
  std::vector<int> sorted(count);
  for (std::size_t i = 0; i < count; ++i) sorted[i] = order[positions[i]];
  std::copy(sorted.begin(), sorted.end(), order.begin());
}
