// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ViewTitles.h"

#include <array>

#include "season/Seasons.h"
#include "season/TableScope.h"
#include "views/CellText.h"

namespace {

struct TitleEntry {
  std::string_view title;
  SeasonViewTitle view;
};

constexpr std::string_view kPredictionTitle = "TOTOの予想リスト";
// Between a club season window's data-view title and its club.
constexpr std::string_view kClubSeparator = " - ";

constexpr int kYear = kScopeYear;

constexpr std::array<TitleEntry, 31> kTitles = {{
    {"2001J11st対戦表", {SeasonViewKind::kMatches, kJ1First}},
    {"2001J12nd対戦表", {SeasonViewKind::kMatches, kJ1Second}},
    {"2001J2対戦表", {SeasonViewKind::kMatches, kJ2}},
    {"2001J11st順位表", {SeasonViewKind::kStandings, kJ1First}},
    {"2001J12nd順位表", {SeasonViewKind::kStandings, kJ1Second}},
    {"2001J2順位表", {SeasonViewKind::kStandings, kJ2}},
    {"2001TOTOの結果", {SeasonViewKind::kToto, kJ1First}},
    {"2001TOTOの配当", {SeasonViewKind::kTotoShare, kJ1First}},
    {"2001J1年間順位表", {SeasonViewKind::kAnnual, kJ1First}},
    {"2001J11st星取表", {SeasonViewKind::kGrid, kJ1First}},
    {"2001J12nd星取表", {SeasonViewKind::kGrid, kJ1Second}},
    {"2001J2星取表", {SeasonViewKind::kGrid, kJ2}},
    {"2001クラブ別成績", {SeasonViewKind::kClubSeason, kJ1First}},
    {"2001カップ戦・チャンピオンシップ", {SeasonViewKind::kCups, kJ1First}},
    {"2001観客動員", {SeasonViewKind::kCrowds, kJ1First}},
    {"2001J11stホーム成績", {SeasonViewKind::kHomeTable, kJ1First}},
    {"2001J12ndホーム成績", {SeasonViewKind::kHomeTable, kJ1Second}},
    {"2001J1年間ホーム成績", {SeasonViewKind::kHomeTable, kYear}},
    {"2001J2ホーム成績", {SeasonViewKind::kHomeTable, kJ2}},
    {"2001J11stアウェイ成績", {SeasonViewKind::kAwayTable, kJ1First}},
    {"2001J12ndアウェイ成績", {SeasonViewKind::kAwayTable, kJ1Second}},
    {"2001J1年間アウェイ成績", {SeasonViewKind::kAwayTable, kYear}},
    {"2001J2アウェイ成績", {SeasonViewKind::kAwayTable, kJ2}},
    {"2001J11st直近成績", {SeasonViewKind::kForm, kJ1First}},
    {"2001J12nd直近成績", {SeasonViewKind::kForm, kJ1Second}},
    {"2001J1年間直近成績", {SeasonViewKind::kForm, kYear}},
    {"2001J2直近成績", {SeasonViewKind::kForm, kJ2}},
    {"2001J11st優勝・降格の行方", {SeasonViewKind::kRace, kJ1First}},
    {"2001J12nd優勝・降格の行方", {SeasonViewKind::kRace, kJ1Second}},
    {"2001J1年間優勝・降格の行方", {SeasonViewKind::kRace, kYear}},
    {"2001J2優勝・降格の行方", {SeasonViewKind::kRace, kJ2}},
}};

}  // namespace

SeasonViewTitle ResolveViewTitle(std::string_view utf8Title) {
  if (utf8Title == kPredictionTitle) return {SeasonViewKind::kToto, kJ1First, kDefaultSeason};
  for (const TitleEntry& entry : kTitles) {
    if (const int year = SeasonOfText(utf8Title, entry.title))
      return {entry.view.kind, entry.view.comp, year};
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
  return CellPrintf("%.*s (第%d節 %2d月%2d日終了時)", static_cast<int>(utf8Title.size()),
                    utf8Title.data(), stand.roundNo, stand.month, stand.day);
}
