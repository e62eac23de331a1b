// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RowFind.h"

#include "text/ShiftJis.h"
#include "views/ListTable.h"

// Finds table rows by typed words. FindWords folds and splits the text once, FindRow walks the
// rows from a start position, and RowHoldsWords tests each row. Cells are folded the same way as
// the words, so the words passed in must come from FindWords.
std::vector<std::string> FindWords(std::string_view cp932Text) {
  const std::string folded = sjis::FoldForFind(cp932Text);
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < folded.size()) {
    const std::size_t start = folded.find_first_not_of(' ', pos);
    if (start == std::string::npos) break;
    // A space is never a trail byte, so a split at a space is a character boundary.
    const std::size_t end = std::min(folded.find(' ', start), folded.size());
    words.push_back(folded.substr(start, end - start));
    pos = end;
  }
  return words;
}

bool RowHoldsWords(const CListTable& table, int row, const std::vector<std::string>& words) {
  std::vector<std::string> cells;
  // Each cell is folded once here rather than again for each word.
  cells.reserve(table.ColumnCount());
  for (int column = 0; column < table.ColumnCount(); ++column)
    cells.push_back(sjis::FoldForFind(table.Cell(row, column)));
  for (const std::string& word : words) {
    bool found = false;
    for (const std::string& cell : cells)
      found = found || sjis::Find(cell, word) != std::string::npos;
    if (!found) return false;
  }
  return true;
}

int FindRow(const CListTable& table, const std::vector<std::string>& words, int start,
            FindDirection direction) {
  const int count = table.RowCount();
  if (words.empty() || count == 0) return -1;
  const bool forward = direction == FindDirection::kForward;
  if (start < 0 || start >= count) start = forward ? 0 : count - 1;
  for (int step = 0; step < count; ++step) {
    // Adding count keeps the backward index from going negative: with 5 rows and start 1 the order
    // is 1, 0, 4, 3, 2. The start row itself is tested first.
    const int row = forward ? (start + step) % count : (start - step + count) % count;
    if (RowHoldsWords(table, row, words)) return row;
  }
  return -1;
}
