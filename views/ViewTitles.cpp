// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ViewTitles.h"

#include <array>

#include "season/AsOfNote.h"
#include "season/ScopeTitles.h"
#include "season/SeasonLibrary.h"
#include "season/Seasons.h"
#include "season/TableScope.h"
#include "views/CellText.h"

namespace {

// The kinds of list view: the part of their titles after the scope, and their scopes.
struct ViewKindEntry {
  SeasonViewKind kind;
  std::string_view part;
  unsigned scopes;
};

constexpr std::string_view kPredictionTitle = "TOTOの予想リスト";
// Between a club season window's data-view title and its club.
constexpr std::string_view kClubSeparator = " - ";

constexpr unsigned kComps = kCompetitionScopes;
constexpr unsigned kCompsAndYear = kCompetitionScopes | kYearTableScope;

constexpr ViewKindEntry kViewKinds[] = {
    {SeasonViewKind::kMatches, "対戦表", kComps},
    {SeasonViewKind::kStandings, "順位表", kComps},
    {SeasonViewKind::kToto, "TOTOの結果", kSeasonScope},
    {SeasonViewKind::kTotoShare, "TOTOの配当", kSeasonScope},
    {SeasonViewKind::kAnnual, "順位表", kYearTableScope},
    {SeasonViewKind::kGrid, "星取表", kComps},
    {SeasonViewKind::kClubSeason, "クラブ別成績", kSeasonScope},
    {SeasonViewKind::kCups, "カップ戦・チャンピオンシップ", kSeasonScope},
    {SeasonViewKind::kCrowds, "観客動員", kSeasonScope},
    {SeasonViewKind::kHomeTable, "ホーム成績", kCompsAndYear},
    {SeasonViewKind::kAwayTable, "アウェイ成績", kCompsAndYear},
    {SeasonViewKind::kForm, "直近成績", kCompsAndYear},
    {SeasonViewKind::kRace, "優勝・降格の行方", kCompsAndYear},
};

}  // namespace

SeasonViewTitle ResolveViewTitle(std::string_view utf8Title) {
  if (utf8Title == kPredictionTitle)
    return {SeasonViewKind::kToto, kJ1First, kDefaultSeason, kDefaultSeasonKey};
  for (const ViewKindEntry& entry : kViewKinds) {
    const auto match = MatchScopeTitle(CurrentSeasons(), utf8Title, entry.part, entry.scopes);
    if (!match) continue;
    const int comp = match->scope == kScopeOfSeason ? kJ1First : match->scope;
    return {entry.kind, comp, match->season->key.year, match->season->key};
  }
  return {};
}

std::string ViewTitle(const SeasonDescription& season, SeasonViewKind kind, int comp) {
  for (const ViewKindEntry& entry : kViewKinds) {
    if (entry.kind != kind || (kind == SeasonViewKind::kAnnual) != (comp == kScopeOfYearTable))
      continue;
    const bool whole = entry.scopes == kSeasonScope;
    return ScopeTitle(season, whole ? kScopeOfSeason : comp, entry.part);
  }
  return {};
}

std::string_view DataViewTitleOf(std::string_view utf8Title) {
  const std::size_t club = utf8Title.find(kClubSeparator);
  if (club != std::string_view::npos &&
      ResolveViewTitle(utf8Title.substr(0, club)).kind == SeasonViewKind::kClubSeason) {
    return utf8Title.substr(0, club);
  }
  const std::size_t note = utf8Title.find(" (第");
  if (note == std::string_view::npos) return utf8Title;
  const std::string_view base = utf8Title.substr(0, note);
  const SeasonViewKind kind = ResolveViewTitle(base).kind;
  const bool extensible = kind == SeasonViewKind::kMatches || kind == SeasonViewKind::kStandings;
  return extensible ? base : utf8Title;
}

std::string ClubSeasonTitle(std::string_view dataTitle, std::string_view utf8Club) {
  std::string title(dataTitle);
  return utf8Club.empty() ? title : title.append(kClubSeparator).append(utf8Club);
}

std::string_view ClubOfTitle(std::string_view utf8Title) {
  const std::string_view base = DataViewTitleOf(utf8Title);
  if (base.size() == utf8Title.size() ||
      ResolveViewTitle(base).kind != SeasonViewKind::kClubSeason) {
    return {};
  }
  return utf8Title.substr(base.size() + kClubSeparator.size());
}

int CompetitionOfTitle(std::string_view utf8Title) { return ResolveViewTitle(utf8Title).comp; }

bool IsPredictionListTitle(std::string_view utf8Title) { return utf8Title == kPredictionTitle; }

std::string PlayedTitle(std::string_view utf8Title, const TablesStand& stand) {
  if (stand.roundNo == 0) return {};
  return std::string(utf8Title) + StandNote(stand);
}
