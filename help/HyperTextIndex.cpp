// SPDX-License-Identifier: GPL-3.0-or-later
// The generated keyword index: every first keyword in sorted order, in 1 to 5 columns.
#include "help/HyperText.h"

namespace {

// Per column count: the width each place but the last of a row is padded to.
constexpr int kPlaceWidths[5][4] = {{}, {40}, {30, 60}, {20, 40, 60}, {15, 30, 45, 60}};

void AppendPadded(std::string& line, const std::string& text, int width) {
  line += text;
  if (static_cast<int>(line.size()) < width) line.append(width - line.size(), ' ');
}

}  // namespace

void CHyperText::AppendIndexTopic(int columns, int c) {
  // Refused as a whole when not even its marker lines fit; later entries stop at
  // the line capacity.
  if (GetLineCount() + 2 > kMaxLines) return;
  HyperTopic& indexTopic = m_topics[c];
  indexTopic.bodyLine = GetLineCount();
  AppendLine("[*]");
  AppendLine("d:");
  std::string row;
  int placed = 0;
  for (int p = 0; p < GetK1Count(); ++p) {
    const std::string& entry = GetSortedK1(p);
    if (entry == indexTopic.k1) continue;
    const int place = placed++ % columns;
    if (place < columns - 1) {
      AppendPadded(row, entry, kPlaceWidths[columns - 1][place]);
      continue;
    }
    row += entry;
    if (!AppendLine(std::move(row))) return;
    row.clear();
  }
  if (columns > 1) AppendLine(std::move(row));
}
