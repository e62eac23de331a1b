// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowList.h"

#include <algorithm>

// Overwrites the last of nine indices when the active one lies beyond them: 12 windows with index
// 10 active give 0 to 7, then 10.
std::vector<int> WindowMenuIndices(int windowCount, int activeIndex) {
  std::vector<int> indices;
  for (int i = 0; i < std::min(windowCount, kWindowMenuEntries); ++i) indices.push_back(i);
  if (activeIndex >= kWindowMenuEntries && activeIndex < windowCount) indices.back() = activeIndex;
  return indices;
}
