// SPDX-License-Identifier: GPL-3.0-or-later
// The titles of the cross-season windows (UTF-8), which name no season: "クラブ史",
// "対戦成績", "J1通算成績" ... "J3通算成績", "リーグ記録"; a club history or head-to-head
// window adds the clubs it shows ("クラブ史 - 鹿島", "対戦成績 - 浦和 - Ｇ大阪").
#pragma once

#include <string>
#include <string_view>

enum class HistoryKind { kNone, kClubHistory, kHeadToHead, kAllTime, kRecords };

struct HistoryTitle {
  HistoryKind kind = HistoryKind::kNone;
  std::string league;  // an all-time table's: "J1", "J2", "J3"
  std::string club;    // the clubs a title names (UTF-8); empty for none
  std::string other;
};

inline constexpr const char* kClubHistoryTitle = "クラブ史";
inline constexpr const char* kHeadToHeadTitle = "対戦成績";
inline constexpr const char* kRecordsTitle = "リーグ記録";

// What a title stands for; kNone for any other title.
HistoryTitle ResolveHistoryTitle(std::string_view utf8Title);

// "J1通算成績".
std::string AllTimeTitle(std::string_view league);
// "クラブ史 - 鹿島"; "クラブ史" without a club.
std::string ClubHistoryTitle(std::string_view utf8Club);
// "対戦成績 - 浦和 - Ｇ大阪".
std::string HeadToHeadTitle(std::string_view utf8Club, std::string_view utf8Other);
