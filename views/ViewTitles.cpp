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

// Between a club season window's data-view title and its club.
constexpr std::string_view kClubSeparator = " - ";

}  // namespace

SeasonViewTitle ViewOfKey(const ViewKey& key) {
  const ViewKindRow* row = FindViewKind(key.kind);
  // An unknown kind and a chart both give the default view, whose kind is kNone; ListViewKey
  // relies on this to turn a chart's key into an empty one.
  if (!row || row->window == ViewWindow::kChart) return {};
  // A key for the whole season names no competition, so comp takes the same value as the default
  // in SeasonViewTitle.
  const int comp = key.scope == kScopeOfSeason ? kJ1First : key.scope;
  return {key.kind, comp, key.season.year, key.season};
}

ViewKey ListViewKey(std::string_view utf8Title) {
  const ViewKey key = ResolveViewKey(CurrentSeasons(), utf8Title);
  return ViewOfKey(key).kind == SeasonViewKind::kNone ? ViewKey{} : key;
}

SeasonViewTitle ResolveViewTitle(std::string_view utf8Title) {
  return ViewOfKey(ResolveViewKey(CurrentSeasons(), utf8Title));
}

std::string ViewTitle(const SeasonDescription& season, SeasonViewKind kind, int comp) {
  const ViewKindRow* row = FindViewKind(kind);
  if (!row || row->window == ViewWindow::kChart) return {};
  return ViewKeyTitle(season,
                      {season.key, kind, row->scopes == kSeasonScope ? kScopeOfSeason : comp});
}

// The result points into utf8Title, so the caller's text must outlive it.
std::string_view DataViewTitleOf(std::string_view utf8Title) {
  const std::size_t club = utf8Title.find(kClubSeparator);
  // The separator alone proves nothing: the text before it must itself be a club season title,
  // otherwise the title goes on to the test for a note.
  if (club != std::string_view::npos &&
      ResolveViewTitle(utf8Title.substr(0, club)).kind == SeasonViewKind::kClubSeason) {
    return utf8Title.substr(0, club);
  }
  const std::size_t note = utf8Title.find(" (第");
  if (note == std::string_view::npos) return utf8Title;
  const std::string_view base = utf8Title.substr(0, note);
  const SeasonViewKind kind = ResolveViewTitle(base).kind;
  // Only match and standings titles are cut at the note. "2001J11st対戦表 (第15節 7月28日終了時)" gives
  // "2001J11st対戦表"; a title of another kind comes back whole.
  const bool extensible = kind == SeasonViewKind::kMatches || kind == SeasonViewKind::kStandings;
  return extensible ? base : utf8Title;
}

std::string ClubSeasonTitle(std::string_view dataTitle, std::string_view utf8Club) {
  std::string title(dataTitle);
  return utf8Club.empty() ? title : title.append(kClubSeparator).append(utf8Club);
}

std::string_view ClubOfTitle(std::string_view utf8Title) {
  const std::string_view base = DataViewTitleOf(utf8Title);
  // Equal sizes mean nothing was cut off, so there is no club. The test of the kind then rejects a
  // match or standings title that was cut at its note.
  if (base.size() == utf8Title.size() ||
      ResolveViewTitle(base).kind != SeasonViewKind::kClubSeason) {
    return {};
  }
  // For a club season title the cut lies right at the separator, so skipping its 3 bytes lands on
  // the first byte of the club.
  return utf8Title.substr(base.size() + kClubSeparator.size());
}

int CompetitionOfTitle(std::string_view utf8Title) { return ResolveViewTitle(utf8Title).comp; }

bool IsPredictionListTitle(std::string_view utf8Title) { return utf8Title == kPredictionTitle; }

std::string PlayedTitle(std::string_view utf8Title, const TablesStand& stand) {
  if (stand.roundNo == 0) return {};
  return std::string(utf8Title) + StandNote(stand);
}
