// SPDX-License-Identifier: GPL-3.0-or-later
// Finding rows of a list table by the words typed in its find bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CListTable;

// The words of a find text (Shift-JIS), split at half- and full-width spaces and
// folded as sjis::FoldForFind folds; empty when the text holds no word.
std::vector<std::string> FindWords(std::string_view cp932Text);

// Whether every word occurs in some cell of `row` (each word within one cell).
bool RowHoldsWords(const CListTable& table, int row, const std::vector<std::string>& words);

enum class FindDirection { kForward, kBackward };

// The first row from `start` on (going back for kBackward), wrapping round the ends,
// that holds every word; -1 when none does or there are no words. A `start` outside
// the table starts at the first (or, backwards, the last) row.
int FindRow(const CListTable& table, const std::vector<std::string>& words, int start,
            FindDirection direction);
