// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of the kinds of data window: what each is titled, which scopes it has,
// the window that shows it, where its menu items go, its 2001 command ids and the
// export command that prints it. The menus, the title look-up, window restore, the
// view factories and the tests all read it.
//
// A new kind is a row here (its title part, scopes, window, menu and group, a season
// command slot of its own, its export command), an enum value, and its table or chart
// in the factory of its window (views/SeasonTables.cpp or charts/ChartTitles.cpp).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "season/ScopeTitles.h"
#include "season/SeasonKey.h"

enum class ViewKind {
  kNone,
  kMatches,
  kStandings,
  kToto,
  kTotoShare,
  // The season records.
  kAnnual,
  kGrid,
  kClubSeason,
  kCups,
  kCrowds,
  kOverview,
  // The fans' tables, of a competition or the J1 year.
  kHomeTable,
  kAwayTable,
  kForm,
  kRace,
  // The charts.
  kPositionsChart,
  kPointsChart,
  kStackChart,
  kAttendanceChart,
};

// The windows (document templates), by their resource ids.
enum class ViewWindow : int {
  kMatch = 130,
  kStandings = 131,
  kToto = 132,
  kTotoShare = 133,
  kRecords = 134,  // year table, grids, cups, crowds, the fans' tables
  kClubSeason = 135,
  kChart = 140,
};

// The menu a kind's items go to; kFans: a submenu of データ館 named by the title part.
enum class ViewMenu { kData, kFans, kToto, kRecords, kCharts };

struct ViewKindRow {
  ViewKind kind;
  std::string_view part;  // UTF-8, the end of every title of the kind
  unsigned scopes;        // ScopeKinds
  ViewWindow window;
  ViewMenu menu;
  int group;  // items of one menu: a change of group starts a new one after a separator
  // The 2001 command of each scope, in the order of ScopesOf(2001) (0: none).
  std::array<int, 4> commands2001;
  int seasonSlot;  // its range of the other seasons' command ids
  std::string_view exportCommand;
};

inline constexpr unsigned kCompsAndYear = kCompetitionScopes | kYearTableScope;

// In menu order within each menu.
inline constexpr ViewKindRow kViewKinds[] = {
    {ViewKind::kMatches,
     "対戦表",
     kCompetitionScopes,
     ViewWindow::kMatch,
     ViewMenu::kData,
     0,
     {32778, 32779, 32774},
     0,
     "matches"},
    {ViewKind::kStandings,
     "順位表",
     kCompetitionScopes,
     ViewWindow::kStandings,
     ViewMenu::kData,
     1,
     {32780, 32781, 32782},
     1,
     "standings"},
    {ViewKind::kHomeTable,
     "ホーム成績",
     kCompsAndYear,
     ViewWindow::kRecords,
     ViewMenu::kFans,
     2,
     {32830, 32831, 32832, 32833},
     6,
     "home"},
    {ViewKind::kAwayTable,
     "アウェイ成績",
     kCompsAndYear,
     ViewWindow::kRecords,
     ViewMenu::kFans,
     2,
     {32834, 32835, 32836, 32837},
     7,
     "away"},
    {ViewKind::kForm,
     "直近成績",
     kCompsAndYear,
     ViewWindow::kRecords,
     ViewMenu::kFans,
     2,
     {32838, 32839, 32840, 32841},
     8,
     "form"},
    {ViewKind::kRace,
     "優勝・降格の行方",
     kCompsAndYear,
     ViewWindow::kRecords,
     ViewMenu::kFans,
     2,
     {32842, 32843, 32844, 32845},
     9,
     "race"},
    {ViewKind::kToto,
     "TOTOの結果",
     kSeasonScope,
     ViewWindow::kToto,
     ViewMenu::kToto,
     0,
     {32783},
     10,
     "toto-matches"},
    {ViewKind::kTotoShare,
     "TOTOの配当",
     kSeasonScope,
     ViewWindow::kTotoShare,
     ViewMenu::kToto,
     0,
     {32784},
     11,
     "toto-rounds"},
    {ViewKind::kAnnual,
     "順位表",
     kYearTableScope,
     ViewWindow::kRecords,
     ViewMenu::kRecords,
     0,
     {32800},
     12,
     "view"},
    {ViewKind::kGrid,
     "星取表",
     kCompetitionScopes,
     ViewWindow::kRecords,
     ViewMenu::kRecords,
     1,
     {32801, 32802, 32803},
     2,
     "grid"},
    {ViewKind::kClubSeason,
     "クラブ別成績",
     kSeasonScope,
     ViewWindow::kClubSeason,
     ViewMenu::kRecords,
     2,
     {32804},
     13,
     "club"},
    {ViewKind::kCups,
     "カップ戦・チャンピオンシップ",
     kSeasonScope,
     ViewWindow::kRecords,
     ViewMenu::kRecords,
     2,
     {32805},
     14,
     "cups"},
    {ViewKind::kCrowds,
     "観客動員",
     kSeasonScope,
     ViewWindow::kRecords,
     ViewMenu::kRecords,
     2,
     {32806},
     15,
     "attendance"},
    {ViewKind::kOverview,
     "シーズンの記録",
     kSeasonScope,
     ViewWindow::kRecords,
     ViewMenu::kRecords,
     3,
     {32808},
     17,
     "overview"},
    {ViewKind::kPositionsChart,
     "順位推移",
     kCompsAndYear,
     ViewWindow::kChart,
     ViewMenu::kCharts,
     0,
     {32810, 32811, 32812, 32813},
     3,
     "chart positions"},
    {ViewKind::kPointsChart,
     "勝点推移",
     kCompsAndYear,
     ViewWindow::kChart,
     ViewMenu::kCharts,
     1,
     {32814, 32815, 32816, 32817},
     4,
     "chart points"},
    {ViewKind::kStackChart,
     "勝点の積み上げ",
     kCompsAndYear,
     ViewWindow::kChart,
     ViewMenu::kCharts,
     2,
     {32819, 32820, 32821, 32822},
     5,
     "chart stack"},
    {ViewKind::kAttendanceChart,
     "観客数グラフ",
     kSeasonScope,
     ViewWindow::kChart,
     ViewMenu::kCharts,
     3,
     {32818},
     16,
     "chart attendance"},
};

// The row of `kind`; nullptr for kNone.
const ViewKindRow* FindViewKind(ViewKind kind);

// The 2001 command of `kind`'s scope `scope` (a scope of 2001), 0 when it has none.
constexpr int Command2001(ViewKind kind, int scope) {
  // 2001's scopes: J1 1st stage 0, 2nd stage 1, J2 2; the J1 year after the 2nd stage.
  for (const ViewKindRow& row : kViewKinds) {
    if (row.kind != kind) continue;
    const bool comps = (row.scopes & kCompetitionScopes) != 0;
    const bool year = (row.scopes & kYearTableScope) != 0;
    if (scope == kScopeOfSeason) return row.scopes == kSeasonScope ? row.commands2001[0] : 0;
    if (scope == kScopeOfYearTable) return year ? row.commands2001[comps ? 2 : 0] : 0;
    if (!comps || scope < 0 || scope > 2) return 0;
    return row.commands2001[scope == 2 && year ? 3 : scope];
  }
  return 0;
}

// The first id of the other seasons' commands; an item's id is
// kFirstSeasonCommand + slot * 64 + (0 for the whole season, 1 + competition, 63 for
// the J1 year), so a season of up to 62 competitions keeps each kind in its range.
inline constexpr int kFirstSeasonCommand = 33000;
int SeasonCommand(const ViewKindRow& row, int scope);

// A data window's key: its season, its kind and what it covers (a competition's index,
// kScopeOfYearTable or kScopeOfSeason). The window's title is made from it.
struct ViewKey {
  SeasonKey season;
  ViewKind kind = ViewKind::kNone;
  int scope = kScopeOfSeason;
  bool prediction = false;  // the toto list that predicts, "TOTOの予想リスト" (2001's)

  bool operator==(const ViewKey&) const = default;
  bool IsView() const { return kind != ViewKind::kNone; }
};

inline constexpr std::string_view kPredictionTitle = "TOTOの予想リスト";

// The key a title (UTF-8, compared exactly) stands for, by the title rule over the
// seasons of `seasons`: "2001J11st対戦表", "2026/27J1順位表", "2010J2勝点推移"; kNone
// for any other title.
ViewKey ResolveViewKey(const SeasonCatalog& seasons, std::string_view utf8Title);

// The title of `key` in `season` (the key's season): "2005J1順位表"; empty when the
// season has no such view.
std::string ViewKeyTitle(const SeasonDescription& season, const ViewKey& key);
