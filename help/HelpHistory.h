// SPDX-License-Identifier: GPL-3.0-or-later
// The places visited in the help browser, each with the first body line it showed.
#pragma once

#include <array>

class HelpHistory {
 public:
  static constexpr int kMaxPlaces = 100;

  HelpHistory() { m_topics.fill(-1); }

  // A new place (a link or a list entry): the forward places are discarded and the
  // place starts at its first line. A full history drops its oldest place.
  void Push(int topic);
  // One place forward; that place is rewritten with `topic`, the one found again.
  void Forward(int topic);
  // One place back.
  void Back();

  int Count() const { return m_count; }
  bool CanGoBack() const { return m_count > 1; }
  bool CanGoForward() const { return m_count < kMaxPlaces && m_topics[m_count] >= 0; }
  // The topics a back or forward step returns to; -1 when there is none.
  int BackTopic() const { return CanGoBack() ? m_topics[m_count - 2] : -1; }
  int ForwardTopic() const { return CanGoForward() ? m_topics[m_count] : -1; }
  int TopicAt(int place) const;

  // The first body line of the current place.
  int Top() const { return m_count > 0 ? m_tops[m_count - 1] : 0; }
  void SetTop(int top);

 private:
  int m_count = 0;
  std::array<int, kMaxPlaces> m_topics;
  std::array<int, kMaxPlaces> m_tops{};
};
