// SPDX-License-Identifier: GPL-3.0-or-later
// The data-view titles (UTF-8) of 2001, each as its window and menu item show it: the
// program makes them from the table of view kinds (season/ViewKinds.h); the tests hold
// the table to them.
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

// The fans' tables of each competition and of the J1 year.
inline constexpr const char* kJ1FirstHome = "2001J11stホーム成績";
inline constexpr const char* kJ1SecondHome = "2001J12ndホーム成績";
inline constexpr const char* kJ1YearHome = "2001J1年間ホーム成績";
inline constexpr const char* kJ2Home = "2001J2ホーム成績";
inline constexpr const char* kJ1FirstAway = "2001J11stアウェイ成績";
inline constexpr const char* kJ1SecondAway = "2001J12ndアウェイ成績";
inline constexpr const char* kJ1YearAway = "2001J1年間アウェイ成績";
inline constexpr const char* kJ2Away = "2001J2アウェイ成績";
inline constexpr const char* kJ1FirstForm = "2001J11st直近成績";
inline constexpr const char* kJ1SecondForm = "2001J12nd直近成績";
inline constexpr const char* kJ1YearForm = "2001J1年間直近成績";
inline constexpr const char* kJ2Form = "2001J2直近成績";
inline constexpr const char* kJ1FirstRace = "2001J11st優勝・降格の行方";
inline constexpr const char* kJ1SecondRace = "2001J12nd優勝・降格の行方";
inline constexpr const char* kJ1YearRace = "2001J1年間優勝・降格の行方";
inline constexpr const char* kJ2Race = "2001J2優勝・降格の行方";

// The fans' tables in the order of their commands (kFirstFanView on).
inline constexpr std::array<const char*, 16> kFanViews = {
    kJ1FirstHome, kJ1SecondHome, kJ1YearHome,  kJ2Home,       kJ1FirstAway, kJ1SecondAway,
    kJ1YearAway,  kJ2Away,       kJ1FirstForm, kJ1SecondForm, kJ1YearForm,  kJ2Form,
    kJ1FirstRace, kJ1SecondRace, kJ1YearRace,  kJ2Race};

inline constexpr std::array<const char*, 32> kAll = {
    kJ1FirstMatches, kJ1SecondMatches, kJ2Matches,    kJ1FirstStandings, kJ1SecondStandings,
    kJ2Standings,    kTotoResults,     kTotoPayouts,  kTotoPrediction,   kJ1YearStandings,
    kJ1FirstGrid,    kJ1SecondGrid,    kJ2Grid,       kClubSeason,       kCups,
    kAttendance,     kJ1FirstHome,     kJ1SecondHome, kJ1YearHome,       kJ2Home,
    kJ1FirstAway,    kJ1SecondAway,    kJ1YearAway,   kJ2Away,           kJ1FirstForm,
    kJ1SecondForm,   kJ1YearForm,      kJ2Form,       kJ1FirstRace,      kJ1SecondRace,
    kJ1YearRace,     kJ2Race};
}  // namespace DataTitle
