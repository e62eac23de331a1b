// SPDX-License-Identifier: GPL-3.0-or-later
// The document titles of the chart windows and what each one draws.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "season/SeasonDescription.h"
#include "season/ViewKinds.h"

enum class ChartMetric { kNone, kPositions, kPoints, kAttendance, kStack };

// The competitions of the charts: those of the store, and the J1 year over both
// stages.
enum ChartScope : int { kScopeJ1First = 0, kScopeJ1Second = 1, kScopeJ2 = 2, kScopeJ1Year = 63 };

struct ChartRequest {
  ChartMetric metric = ChartMetric::kNone;
  int scope = kScopeJ1First;
  SeasonKey season = kDefaultSeasonKey;  // the season the chart shows
  bool operator==(const ChartRequest&) const = default;
};

struct ChartTitleEntry {
  std::string_view title;  // UTF-8
  ChartRequest request;
};

inline constexpr std::array<ChartTitleEntry, 13> kChartTitles = {{
    {"2001J11st順位推移", {ChartMetric::kPositions, kScopeJ1First}},
    {"2001J12nd順位推移", {ChartMetric::kPositions, kScopeJ1Second}},
    {"2001J1年間順位推移", {ChartMetric::kPositions, kScopeJ1Year}},
    {"2001J2順位推移", {ChartMetric::kPositions, kScopeJ2}},
    {"2001J11st勝点推移", {ChartMetric::kPoints, kScopeJ1First}},
    {"2001J12nd勝点推移", {ChartMetric::kPoints, kScopeJ1Second}},
    {"2001J1年間勝点推移", {ChartMetric::kPoints, kScopeJ1Year}},
    {"2001J2勝点推移", {ChartMetric::kPoints, kScopeJ2}},
    {"2001観客数グラフ", {ChartMetric::kAttendance, kScopeJ1First}},
    {"2001J11st勝点の積み上げ", {ChartMetric::kStack, kScopeJ1First}},
    {"2001J12nd勝点の積み上げ", {ChartMetric::kStack, kScopeJ1Second}},
    {"2001J1年間勝点の積み上げ", {ChartMetric::kStack, kScopeJ1Year}},
    {"2001J2勝点の積み上げ", {ChartMetric::kStack, kScopeJ2}},
}};

// The chart of a key of the table of view kinds; kNone for a list view's key.
ChartRequest ChartOfKey(const ViewKey& key);
// The chart a title (UTF-8, compared exactly) stands for, by the table of view kinds
// over the seasons of CurrentSeasons() ("1999J2順位推移", "2010J2勝点推移"); kNone for
// any other title.
ChartRequest ResolveChartTitle(std::string_view utf8Title);

// The title of the chart `metric` of `scope` of `season`.
std::string ChartTitle(const SeasonDescription& season, ChartMetric metric, int scope);
