// SPDX-License-Identifier: GPL-3.0-or-later
// The text pane's rows of one topic as measured, so that a scroll step measures only
// the line it brings into view. Kept until the topic, its own keyword or the font
// changes.
#pragma once

#include <QFont>
#include <optional>
#include <string>
#include <vector>

#include "help/HelpPane.h"

class CMeasuredRows {
 public:
  // Starts over unless the topic, the keyword and the font are those of the last call.
  void Use(int topic, const std::string& keyword, const QFont& font, int lineCount);
  void Clear() { m_rows.clear(); }

  // Line `n` of the topic as `measure()` gives it at the top of the pane (y = 0),
  // measured the first time only, then moved down to `top`.
  template <typename Measure>
  PaneRow At(int n, int top, Measure measure) {
    std::optional<PaneRow>& row = m_rows.at(n);
    if (!row) row = measure();
    PaneRow placed = *row;
    for (PaneLink& link : placed.links) link.rect.translate(0, top);
    return placed;
  }

 private:
  int m_topic = -1;
  std::string m_keyword;
  QFont m_font;
  std::vector<std::optional<PaneRow>> m_rows;  // by line number
};
