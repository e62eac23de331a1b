// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/KeywordList.h"

#include "help/HyperText.h"
#include "text/ShiftJis.h"

// Builds a keyword list from the document's sorted keywords and picks the entry to select; the
// closing kNoKeyword entry doubles as the fallback selection.
std::vector<std::string> KeywordListEntries(const CHyperText& doc, int kind) {
  std::vector<std::string> entries;
  for (int i = 0; i < doc.GetKeyCount(kind); ++i) entries.push_back(doc.GetSorted(kind, i));
  entries.emplace_back(kNoKeyword);
  return entries;
}

int KeywordListSelection(const std::vector<std::string>& entries, std::string_view keyword) {
  const int last = static_cast<int>(entries.size()) - 1;
  if (keyword.empty()) return last;
  for (int i = 0; i < last; ++i) {
    const std::string_view entry = entries[i];
    // The length test keeps an entry shorter than the keyword from matching: "ab" does not begin
    // with "abc".
    if (entry.size() >= keyword.size() &&
        sjis::CompareNoCase(entry.substr(0, keyword.size()), keyword) == 0) {
      return i;
    }
  }
  return last;
}
