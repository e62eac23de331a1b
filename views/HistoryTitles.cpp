// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/HistoryTitles.h"

namespace {

// Composes the window titles and reads them back into a kind, a league and club names. Both
// directions use the same separator and head texts, so a title that names clubs resolves to the
// same clubs as long as no name is empty or holds the separator itself. Resolving tries the fixed
// titles first, then the two kinds that may carry names.
constexpr std::string_view kApart = " - ";
constexpr std::string_view kAllTime = "通算成績";

// The rest of `title` after `head` and " - ", or nothing without them.
bool TakeNamed(std::string_view& title, std::string_view head) {
  if (!title.starts_with(head)) return false;
  title.remove_prefix(head.size());
  if (title.empty()) return true;
  if (!title.starts_with(kApart)) return false;
  title.remove_prefix(kApart.size());
  return true;
}

}  // namespace

HistoryTitle ResolveHistoryTitle(std::string_view title) {
  HistoryTitle resolved;
  if (title == kRecordsTitle) {
    resolved.kind = HistoryKind::kRecords;
    return resolved;
  }
  for (const char* league : {"J1", "J2", "J3"}) {
    if (title == AllTimeTitle(league)) {
      resolved.kind = HistoryKind::kAllTime;
      resolved.league = league;
      return resolved;
    }
  }
  std::string_view rest = title;
  if (TakeNamed(rest, kClubHistoryTitle)) {
    // The bare head is accepted, but a title that ends right after the separator resolves to
    // kNone.
    if (rest.empty() && title.size() > std::string_view(kClubHistoryTitle).size()) return {};
    resolved.kind = HistoryKind::kClubHistory;
    resolved.club = rest;
    return resolved;
  }
  // TakeNamed may have cut off the head before it failed, so the second attempt starts from the
  // whole title.
  rest = title;
  if (TakeNamed(rest, kHeadToHeadTitle)) {
    if (!rest.empty()) {
      const std::size_t apart = rest.find(kApart);
      // In "浦和 - Ｇ大阪" the separator starts at byte 6 and the second name at byte 9. A separator at
      // the very start or end means that a name is missing.
      if (apart == std::string_view::npos || apart == 0 || apart + kApart.size() == rest.size())
        return {};
      resolved.club = rest.substr(0, apart);
      resolved.other = rest.substr(apart + kApart.size());
    } else if (title.size() > std::string_view(kHeadToHeadTitle).size()) {
      return {};
    }
    resolved.kind = HistoryKind::kHeadToHead;
  }
  return resolved;
}

std::string AllTimeTitle(std::string_view league) {
  return std::string(league) + std::string(kAllTime);
}

std::string ClubHistoryTitle(std::string_view club) {
  std::string title = kClubHistoryTitle;
  if (!club.empty()) title += std::string(kApart) + std::string(club);
  return title;
}

// Both names must be filled in for ResolveHistoryTitle to recognise the result.
std::string HeadToHeadTitle(std::string_view club, std::string_view other) {
  return std::string(kHeadToHeadTitle) + std::string(kApart) + std::string(club) +
         std::string(kApart) + std::string(other);
}
