// SPDX-License-Identifier: GPL-3.0-or-later
// The key sorts shared by the list views, the standings ranking and the help index.
// Each moves a companion order array exactly as it moves the keys.
#pragma once

#include <string>
#include <vector>

// Stable ascending sorts: equal keys keep their relative order.
void SortIntKeys(int count, int keys[], int order[]);
void SortKeysExact(int count, const char* keys[], int order[]);  // strcmp order
void SortKeys(int count, const char* keys[], int order[]);       // ASCII case folded

// Not stable: the classic middle-pivot quicksort, recursing on the smaller side.
// Callers pass lo <= hi (inclusive bounds). Returns 0.
int QuickSortKeys(const char* keys[], int order[], int lo, int hi);

// Convenience over owned texts: sorts `order` (row numbers) by keys[order[i]]
// with SortKeys; keys are indexed by row number.
void SortOrderByKeys(const std::vector<std::string>& keys, std::vector<int>& order);
