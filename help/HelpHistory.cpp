// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpHistory.h"

#include <algorithm>

void HelpHistory::Push(int topic) {
  if (m_count == kMaxPlaces) {
    std::move(m_topics.begin() + 1, m_topics.end(), m_topics.begin());
    std::move(m_tops.begin() + 1, m_tops.end(), m_tops.begin());
    --m_count;
  }
  m_topics[m_count] = topic;
  ++m_count;
  std::fill(m_topics.begin() + m_count, m_topics.end(), -1);
  std::fill(m_tops.begin() + m_count - 1, m_tops.end(), 0);
}

void HelpHistory::Forward(int topic) {
  if (!CanGoForward()) return;
  m_topics[m_count] = topic;
  ++m_count;
}

void HelpHistory::Back() {
  if (CanGoBack()) --m_count;
}

int HelpHistory::TopicAt(int place) const {
  return (place >= 0 && place < kMaxPlaces) ? m_topics[place] : -1;
}

void HelpHistory::SetTop(int top) {
  if (m_count > 0) m_tops[m_count - 1] = top;
}
