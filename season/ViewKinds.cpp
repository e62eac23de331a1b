// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ViewKinds.h"

#include <algorithm>

// Translates between view keys, window titles and command ids by searching kViewKinds, so a new
// row there is picked up without a change here.
const ViewKindRow* FindViewKind(ViewKind kind) {
  for (const ViewKindRow& row : kViewKinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

int SeasonCommand(const ViewKindRow& row, int scope) {
  // Slot 3 with competition 1 gives 33000 + 192 + 2 = 33194.
  const int offset = scope == kScopeOfSeason ? 0 : scope == kScopeOfYearTable ? 63 : scope + 1;
  return kFirstSeasonCommand + row.seasonSlot * 64 + offset;
}

ViewKey ResolveViewKey(const SeasonCatalog& seasons, std::string_view utf8Title) {
  if (utf8Title == kPredictionTitle)
    return {kDefaultSeasonKey, ViewKind::kToto, kScopeOfSeason, true};
  // Two kinds share the part "順位表"; their different scopes tell them apart.
  for (const ViewKindRow& row : kViewKinds) {
    const auto match = MatchScopeTitle(seasons, utf8Title, row.part, row.scopes);
    if (match) return {match->season->key, row.kind, match->scope};
  }
  return {};
}

std::string ViewKeyTitle(const SeasonDescription& season, const ViewKey& key) {
  if (key.prediction) return std::string(kPredictionTitle);
  const ViewKindRow* row = FindViewKind(key.kind);
  if (!row) return {};
  const std::vector<int> scopes = ScopesOf(season, row->scopes);
  // A scope that this season does not offer for the kind yields an empty title.
  if (std::find(scopes.begin(), scopes.end(), key.scope) == scopes.end()) return {};
  return ScopeTitle(season, key.scope, row->part);
}
