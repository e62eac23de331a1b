// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule of a data window's title (UTF-8): the season's label, then what the
// view covers, then the view's own part: "2001J11st順位表" (a competition: its display
// name), "2001J1年間順位表" (a year table: its key and 年間), "2001観客動員" (the whole
// season). Every season's titles follow it, 2001's among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "season/SeasonCatalog.h"

// What a view covers: a competition's index, the J1 year table, or the whole season.
constexpr int kScopeOfYearTable = 63;  // as TableScope's kScopeYear
constexpr int kScopeOfSeason = -1;

// Which scopes a kind of view has.
enum ScopeKinds : unsigned {
  kCompetitionScopes = 1u << 0,
  kYearTableScope = 1u << 1,
  kSeasonScope = 1u << 2,
};

// The title of the view `part` of `scope` in `season`.
std::string ScopeTitle(const SeasonDescription& season, int scope, std::string_view part);

struct TitleScope {
  const SeasonDescription* season = nullptr;
  int scope = kScopeOfSeason;
};

// The season and scope of `utf8Title` as a title of the view `part` with the scopes
// `kinds` of a season in `seasons`; nothing when it is none.
std::optional<TitleScope> MatchScopeTitle(const SeasonCatalog& seasons, std::string_view utf8Title,
                                          std::string_view part, unsigned kinds);

// The scopes of `season` that a view of `kinds` has, in menu order: each competition, the
// J1 year table after its last stage.
std::vector<int> ScopesOf(const SeasonDescription& season, unsigned kinds);
