// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/MeasuredRows.h"

// Keeps measured rows while topic, keyword, font and line count stay the same; otherwise empties
// every slot for new measuring.
void CMeasuredRows::Use(int topic, const std::string& keyword, const QFont& font, int lineCount) {
  if (topic == m_topic && keyword == m_keyword && font == m_font &&
      static_cast<int>(m_rows.size()) == lineCount) {
    return;
  }
  m_topic = topic;
  m_keyword = keyword;
  m_font = font;
  m_rows.assign(lineCount, std::nullopt);
}
