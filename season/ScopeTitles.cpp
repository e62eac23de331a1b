// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ScopeTitles.h"

namespace {

constexpr std::string_view kYearWord = "年間";

// The middle of a title: what the scope names.
std::string ScopeName(const SeasonDescription& season, int scope) {
  // The whole season adds nothing between label and part, so an empty middle is its name when
  // titles are matched back.
  if (scope == kScopeOfSeason) return {};
  if (scope == kScopeOfYearTable) return "J1" + std::string(kYearWord);
  const CompetitionDescription* comp = season.Competition(scope);
  return comp ? comp->display : std::string();
}

bool HasYearTable(const SeasonDescription& season) { return !season.StagesOf("J1").empty(); }

}  // namespace

std::string ScopeTitle(const SeasonDescription& season, int scope, std::string_view part) {
  return season.Label() + ScopeName(season, scope) + std::string(part);
}

std::optional<TitleScope> MatchScopeTitle(const SeasonCatalog& seasons, std::string_view utf8Title,
                                          std::string_view part, unsigned kinds) {
  if (!utf8Title.ends_with(part)) return std::nullopt;
  for (const SeasonDescription& season : seasons.Seasons()) {
    const std::string label = season.Label();
    // Label and part must not overlap in the title. Without the size test a short title could pass
    // both text tests, and the unsigned subtraction below would wrap around.
    if (!utf8Title.starts_with(label) || utf8Title.size() < label.size() + part.size()) continue;
    // In "2001J11st順位表" with the part "順位表", cutting the label "2001" leaves "J11st".
    const std::string_view middle =
        utf8Title.substr(label.size(), utf8Title.size() - label.size() - part.size());
    for (int scope : ScopesOf(season, kinds)) {
      // The middle must equal a scope's name as a whole, otherwise the search goes on with the
      // next scope or season. The result points into the catalog's list, so it must not outlive
      // `seasons`.
      if (middle == ScopeName(season, scope)) return TitleScope{&season, scope};
    }
  }
  return std::nullopt;
}

std::vector<int> ScopesOf(const SeasonDescription& season, unsigned kinds) {
  std::vector<int> scopes;
  if (kinds & kSeasonScope) scopes.push_back(kScopeOfSeason);
  const std::vector<int> stages = season.StagesOf("J1");
  for (int comp = 0; comp < season.CompetitionCount(); ++comp) {
    if (kinds & kCompetitionScopes) scopes.push_back(comp);
    // HasYearTable is tested before back(), which needs a non-empty list. With three competitions,
    // J1 stages 0 and 1 and all kinds asked for, the order is -1, 0, 1, 63, 2.
    if ((kinds & kYearTableScope) && HasYearTable(season) && comp == stages.back())
      scopes.push_back(kScopeOfYearTable);
  }
  return scopes;
}
