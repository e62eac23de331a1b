// SPDX-License-Identifier: GPL-3.0-or-later
// The table of view kinds: 2001's command ids, every season's titles made from keys
// and read back to the same keys, and the command ranges of the other seasons.
#include <gtest/gtest.h>

#include <set>

#include "season/SeasonCatalog.h"
#include "season/ViewKinds.h"
#include "shell/CommandIds.h"
#include "shell/DataTitles.h"

// The numbers of the data commands as the menus and keys have always had them.
static_assert(Cmd::kJ2MatchTable == 32774);
static_assert(Cmd::kJ1FirstMatchTable == 32778);
static_assert(Cmd::kJ1SecondMatchTable == 32779);
static_assert(Cmd::kJ1FirstStandings == 32780);
static_assert(Cmd::kJ1SecondStandings == 32781);
static_assert(Cmd::kJ2Standings == 32782);
static_assert(Cmd::kTotoResults == 32783);
static_assert(Cmd::kTotoPayouts == 32784);
static_assert(Cmd::kJ1YearStandings == 32800);
static_assert(Cmd::kJ1FirstGrid == 32801);
static_assert(Cmd::kJ1SecondGrid == 32802);
static_assert(Cmd::kJ2Grid == 32803);
static_assert(Cmd::kClubSeason == 32804);
static_assert(Cmd::kCups == 32805);
static_assert(Cmd::kAttendance == 32806);
static_assert(Cmd::kChartJ1FirstPositions == 32810);
static_assert(Cmd::kChartJ1SecondPositions == 32811);
static_assert(Cmd::kChartJ1YearPositions == 32812);
static_assert(Cmd::kChartJ2Positions == 32813);
static_assert(Cmd::kChartJ1FirstPoints == 32814);
static_assert(Cmd::kChartJ1SecondPoints == 32815);
static_assert(Cmd::kChartJ1YearPoints == 32816);
static_assert(Cmd::kChartJ2Points == 32817);
static_assert(Cmd::kChartAttendance == 32818);
static_assert(Cmd::kChartJ1FirstStack == 32819);
static_assert(Cmd::kChartJ1SecondStack == 32820);
static_assert(Cmd::kChartJ1YearStack == 32821);
static_assert(Cmd::kChartJ2Stack == 32822);
static_assert(Cmd::kFirstFanView == 32830);
static_assert(Command2001(ViewKind::kTotoShare, 0) == 0);
static_assert(Command2001(ViewKind::kAnnual, 0) == 0);

namespace {

const SeasonCatalog& Shipped() {
  static const SeasonCatalog seasons = SeasonCatalog::Discover(KELVORA_SOURCE_DIR);
  return seasons;
}

TEST(ViewKindsTest, TitlesAreMadeFromKeysAndReadBackToThem) {
  struct Case {
    const char* title;
    SeasonKey season;
    ViewKind kind;
    int scope;
  };
  const Case cases[] = {
      {"2001J11st対戦表", {2001}, ViewKind::kMatches, 0},
      {"2001J1年間順位表", {2001}, ViewKind::kAnnual, kScopeOfYearTable},
      {"2001J2順位表", {2001}, ViewKind::kStandings, 2},
      {"2001J1年間直近成績", {2001}, ViewKind::kForm, kScopeOfYearTable},
      {"2001観客数グラフ", {2001}, ViewKind::kAttendanceChart, kScopeOfSeason},
      {"2005J1順位表", {2005}, ViewKind::kStandings, 0},
      {"2014J3星取表", {2014}, ViewKind::kGrid, 2},
      {"2010J2勝点推移", {2010}, ViewKind::kPointsChart, 1},
      {"2024J1ホーム成績", {2024}, ViewKind::kHomeTable, 0},
      {"2024J3優勝・降格の行方", {2024}, ViewKind::kRace, 2},
      {"2026/27J1対戦表", {2026, true}, ViewKind::kMatches, 0},
      {"2026/27クラブ別成績", {2026, true}, ViewKind::kClubSeason, kScopeOfSeason},
      // No such view: a stage where J1 had none, no year table without stages.
      {"2005J11st対戦表", {}, ViewKind::kNone, kScopeOfSeason},
      {"2024J1年間順位表", {}, ViewKind::kNone, kScopeOfSeason},
      {"2026/27J4順位表", {}, ViewKind::kNone, kScopeOfSeason},
      {"2026/2J1順位表", {}, ViewKind::kNone, kScopeOfSeason},
      {"2001j11st対戦表", {}, ViewKind::kNone, kScopeOfSeason},
  };
  for (const Case& c : cases) {
    const ViewKey key = ResolveViewKey(Shipped(), c.title);
    EXPECT_EQ(key, (ViewKey{c.season, c.kind, c.scope})) << c.title;
    if (!key.IsView()) continue;
    EXPECT_EQ(ViewKeyTitle(*Shipped().Find(key.season), key), c.title);
  }
  const ViewKey prediction = ResolveViewKey(Shipped(), "TOTOの予想リスト");
  EXPECT_TRUE(prediction.prediction);
  EXPECT_EQ(prediction.kind, ViewKind::kToto);
  EXPECT_EQ(ViewKeyTitle(*Shipped().Find(kDefaultSeasonKey), prediction), "TOTOの予想リスト");
}

// Every view of every shipped season has a title of its own that names it alone, and an
// id of its own in the other seasons' range.
TEST(ViewKindsTest, EverySeasonsViewsHaveTitlesAndIdsOfTheirOwn) {
  for (const SeasonDescription& season : Shipped().Seasons()) {
    std::set<std::string> titles;
    std::set<int> ids;
    for (const ViewKindRow& row : kViewKinds) {
      for (int scope : ScopesOf(season, row.scopes)) {
        const ViewKey key{season.key, row.kind, scope};
        const std::string title = ViewKeyTitle(season, key);
        EXPECT_TRUE(titles.insert(title).second) << title;
        EXPECT_EQ(ResolveViewKey(Shipped(), title), key) << title;
        const int id = SeasonCommand(row, scope);
        EXPECT_TRUE(ids.insert(id).second) << title;
        EXPECT_GE(id, kFirstSeasonCommand + row.seasonSlot * 64) << title;
        EXPECT_LT(id, kFirstSeasonCommand + (row.seasonSlot + 1) * 64) << title;
      }
    }
  }
}

// 2001's titles are exactly those the windows have always had.
TEST(ViewKindsTest, The2001TitlesComeOutOfTheTableByteForByte) {
  const SeasonDescription& season2001 = *Shipped().Find(kDefaultSeasonKey);
  for (const char* title : DataTitle::kAll) {
    const ViewKey key = ResolveViewKey(Shipped(), title);
    ASSERT_TRUE(key.IsView()) << title;
    EXPECT_EQ(key.season, kDefaultSeasonKey) << title;
    EXPECT_EQ(ViewKeyTitle(season2001, key), title);
  }
  for (std::size_t k = 0; k < DataTitle::kFanViews.size(); ++k) {
    const ViewKey key = ResolveViewKey(Shipped(), DataTitle::kFanViews[k]);
    EXPECT_EQ(Command2001(key.kind, key.scope), Cmd::kFirstFanView + static_cast<int>(k));
  }
}

// Each kind is one row; the fans' tables and the charts of 2001 have every scope's id.
TEST(ViewKindsTest, EachKindIsOneRowWith2001sCommands) {
  std::set<ViewKind> kinds;
  std::set<int> slots;
  for (const ViewKindRow& row : kViewKinds) {
    EXPECT_TRUE(kinds.insert(row.kind).second);
    EXPECT_TRUE(slots.insert(row.seasonSlot).second);
    EXPECT_EQ(FindViewKind(row.kind), &row);
    EXPECT_FALSE(row.exportCommand.empty());
  }
  EXPECT_EQ(FindViewKind(ViewKind::kNone), nullptr);
  EXPECT_EQ(Command2001(ViewKind::kRace, 2), 32845);
  EXPECT_EQ(Command2001(ViewKind::kRace, kScopeOfYearTable), 32844);
  EXPECT_EQ(Command2001(ViewKind::kMatches, kScopeOfYearTable), 0);
  EXPECT_EQ(Command2001(ViewKind::kMatches, 3), 0);
}

}  // namespace
