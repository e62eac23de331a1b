// SPDX-License-Identifier: GPL-3.0-or-later
// The data-view titles (UTF-8): the nine of the lists and the season records: a data command opens
// its template with one of them as path name, the document accepts exactly these without reading a
// file, and the list views read them back from the document title to choose what they show.
#pragma once

#include <array>

namespace DataTitle {
inline constexpr const char* kJ1FirstMatches = "2001J11st対戦表";
inline constexpr const char* kJ1SecondMatches = "2001J12nd対戦表";
inline constexpr const char* kJ2Matches = "2001J2対戦表";
inline constexpr const char* kJ1FirstStandings = "2001J11st順位表";
inline constexpr const char* kJ1SecondStandings = "2001J12nd順位表";
inline constexpr const char* kJ2Standings = "2001J2順位表";
inline constexpr const char* kTotoResults = "2001TOTOの結果";
inline constexpr const char* kTotoPayouts = "2001TOTOの配当";
inline constexpr const char* kTotoPrediction = "TOTOの予想リスト";

// The season records.
inline constexpr const char* kJ1YearStandings = "2001J1年間順位表";
inline constexpr const char* kJ1FirstGrid = "2001J11st星取表";
inline constexpr const char* kJ1SecondGrid = "2001J12nd星取表";
inline constexpr const char* kJ2Grid = "2001J2星取表";
inline constexpr const char* kClubSeason = "2001クラブ別成績";
inline constexpr const char* kCups = "2001カップ戦・チャンピオンシップ";
inline constexpr const char* kAttendance = "2001観客動員";

inline constexpr std::array<const char*, 16> kAll = {
    kJ1FirstMatches, kJ1SecondMatches, kJ2Matches,   kJ1FirstStandings, kJ1SecondStandings,
    kJ2Standings,    kTotoResults,     kTotoPayouts, kTotoPrediction,   kJ1YearStandings,
    kJ1FirstGrid,    kJ1SecondGrid,    kJ2Grid,      kClubSeason,       kCups,
    kAttendance};
}  // namespace DataTitle
