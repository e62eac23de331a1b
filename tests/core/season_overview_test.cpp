// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped seasons' stories: the champions the record gives every league, who went
// up and down and how, and the play-offs and cups decided over two legs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "season/CupTies.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "season/SeasonOverview.h"
#include "season/ZoneMarks.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"
#include "views/SeasonTables.h"

namespace {

using testtext::Sjis;
using testtext::Utf8;

struct ShippedOverview : ::testing::Test {
  RecordingPlatform platform{{2026, 12, 31}};
  CMessageWnd reporter;

  // "item scope club detail" of each line, UTF-8.
  std::vector<std::string> Lines(int year) {
    const CSeasonData store(&reporter, KELVORA_SOURCE_DIR, year);
    std::vector<std::string> lines;
    for (const OverviewLine& line : SeasonOverview(store)) {
      lines.push_back(Utf8(line.item + " " + line.scope + " " + line.club + " " + line.detail));
    }
    return lines;
  }
  // Each table's champion: "J1" gives the year champion of a two-stage season.
  std::map<std::string, std::string> Champions(int year) {
    const CSeasonData store(&reporter, KELVORA_SOURCE_DIR, year);
    std::map<std::string, std::string> champions;
    for (const OverviewLine& line : SeasonOverview(store)) {
      const std::string item = Utf8(line.item);
      if (item != "優勝" && item != "年間王者") continue;
      EXPECT_TRUE(champions.emplace(Utf8(line.scope), Utf8(line.club)).second) << Utf8(line.scope);
    }
    return champions;
  }
  bool Has(int year, const std::string& line) {
    const std::vector<std::string> lines = Lines(year);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// The champions the league publishes for every season of one calendar year.
TEST_F(ShippedOverview, EveryLeaguesChampionIsThePublishedOne) {
  struct Case {
    int year;
    const char *j1, *j2, *j3;
  };
  const Case cases[] = {
      {1993, "Ｖ川崎", nullptr, nullptr}, {1994, "Ｖ川崎", nullptr, nullptr},
      {1995, "横浜M", nullptr, nullptr},  {1996, "鹿島", nullptr, nullptr},
      {1997, "磐田", nullptr, nullptr},   {1998, "鹿島", nullptr, nullptr},
      {1999, "磐田", "川崎Ｆ", nullptr},  {2000, "鹿島", "札幌", nullptr},
      {2001, "鹿島", "京都", nullptr},    {2002, "磐田", "大分", nullptr},
      {2003, "横浜FM", "新潟", nullptr},  {2004, "横浜FM", "川崎Ｆ", nullptr},
      {2005, "Ｇ大阪", "京都", nullptr},  {2006, "浦和", "横浜FC", nullptr},
      {2007, "鹿島", "札幌", nullptr},    {2008, "鹿島", "広島", nullptr},
      {2009, "鹿島", "仙台", nullptr},    {2010, "名古屋", "柏", nullptr},
      {2011, "柏", "Ｆ東京", nullptr},    {2012, "広島", "甲府", nullptr},
      {2013, "広島", "Ｇ大阪", nullptr},  {2014, "Ｇ大阪", "湘南", "金沢"},
      {2015, "広島", "大宮", nullptr},    {2016, "鹿島", "札幌", nullptr},
      {2017, "川崎Ｆ", "湘南", "秋田"},   {2018, "川崎Ｆ", "松本", "琉球"},
      {2019, "横浜FM", "柏", "北九州"},   {2020, "川崎Ｆ", "徳島", "秋田"},
      {2021, "川崎Ｆ", "磐田", "熊本"},   {2022, "横浜FM", "新潟", "いわき"},
      {2023, "神戸", "町田", "愛媛"},     {2024, "神戸", "清水", "大宮"},
      {2025, "鹿島", "水戸", "栃木Ｃ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    std::map<std::string, std::string> expected{{"J1", c.j1}};
    if (c.j2) expected["J2"] = c.j2;
    if (c.j3) expected["J3"] = c.j3;
    std::map<std::string, std::string> champions = Champions(c.year);
    // A two-stage season's stage winners are lines of their own.
    std::erase_if(champions, [](const auto& entry) { return entry.first.size() > 2; });
    EXPECT_EQ(champions, expected);
  }
}

TEST_F(ShippedOverview, WhoWentUpAndDownAndHow) {
  // 2020: nobody went down.
  for (const std::string& line : Lines(2020)) EXPECT_EQ(line.find("降格"), std::string::npos);
  // 2021: four went down from J1.
  int relegated = 0;
  for (const std::string& line : Lines(2021)) relegated += line.starts_with("降格 J1 ");
  EXPECT_EQ(relegated, 4);
  // 2004: 柏 stayed up in the play-off against J2's third, 福岡.
  EXPECT_TRUE(Has(2004, "入替戦 J1 柏 16位 残留 (Ｊ１・Ｊ２入替)"));
  EXPECT_TRUE(Has(2004, "入替戦 J2 福岡 3位 残留 (Ｊ１・Ｊ２入替)"));
  // 2012: 大分 went up from sixth through the play-off.
  EXPECT_TRUE(Has(2012, "昇格PO J2 大分 6位 昇格 (Ｊ１昇格ＰＯ)"));
  // 2014: 北九州, fifth, had no licence for the play-off.
  EXPECT_TRUE(Has(2014,
                  "事情 J2 北九州 5位 残留: J1クラブライセンスがなかったため、5位の"
                  "北九州はJ1昇格プレーオフに出場できませんでした。"));
  // 1993: Ｖ川崎 won the championship 2-0 away and 1-1 at home; 1998: 札幌 went down
  // in the entry play-off, and Ｇ大阪 (15th) was not in it.
  EXPECT_TRUE(Has(1993, "カップ戦優勝 チャンピオンシップ Ｖ川崎 Ｖ川崎 3-1 鹿島"));
  EXPECT_TRUE(Has(1998, "入替戦 J1 札幌 14位 降格 (Ｊ１参入)"));
  // 2026: the winners of the two J1 groups met for the title; no zones at all.
  EXPECT_TRUE(Has(2026, "優勝 J1 神戸 鹿島 2-5 神戸"));
  // 2016: 鹿島 won the championship on away goals.
  EXPECT_TRUE(Has(2016, "年間王者 J1 鹿島 3位 (年間順位)"));
  EXPECT_TRUE(Has(2016, "カップ戦優勝 チャンピオンシップ 鹿島 浦和 2-2 鹿島 (アウェイゴール)"));
}

// The overview counts as of the date: before the play-off its outcome is not told, and
// before the last round nothing undecided is marked.
TEST_F(ShippedOverview, NothingIsToldBeforeItWasDecided) {
  platform.SetToday({2004, 12, 5});
  EXPECT_TRUE(Has(2004, "入替戦 J1 柏 16位"));
  platform.SetToday({2008, 3, 31});
  for (const std::string& line : Lines(2008)) {
    EXPECT_FALSE(line.starts_with("優勝") || line.starts_with("降格")) << line;
  }
}

TEST_F(ShippedOverview, MarksOfEachTableOnceDecided) {
  const CSeasonData store(&reporter, KELVORA_SOURCE_DIR, 2012);
  std::map<std::string, std::string> byClub;
  const std::vector<std::vector<ZoneKind>> zones = ClubZones(store, 1);
  for (int k = 0; k < store.GetTeamCount(1); ++k) {
    const std::string text = ZoneMarksText(zones[k], false);
    if (!text.empty()) byClub[Utf8(store.GetTeam(1, k).name)] = text;
  }
  const std::map<std::string, std::string> expected{
      {"甲府", "優勝 昇格"}, {"湘南", "昇格"},   {"京都", "昇格PO"}, {"横浜FC", "昇格PO"},
      {"千葉", "昇格PO"},    {"大分", "昇格PO"}, {"町田", "降格"}};
  EXPECT_EQ(byClub, expected);
  EXPECT_EQ(ZoneMarksText({ZoneKind::kChampion}, true), "ステージ優勝");
  // The standings window marks the latest round's rows alone.
  const std::unique_ptr<CListTable> table = MakeStandingsTable(&store, 1);
  const int marks = table->ColumnCount() - 1;
  ASSERT_EQ(std::string(table->Columns()[marks].title), "区分");
  std::map<std::string, std::string> latest;
  for (int row = 0; row < 22; ++row) {
    const std::string mark = Utf8(table->Cell(row, marks));
    if (mark != " ") latest[Utf8(table->Cell(row, 2))] = mark;
  }
  EXPECT_EQ(latest, expected);
  for (int row = 22; row < 44; ++row) EXPECT_EQ(table->Cell(row, marks), " ") << row;
}

CupMatch Leg(const char* home, const char* away, int homeGoals, int awayGoals,
             const char* stage = "\x91\xe6\x82\x50\x90\xed", int homePk = 0, int awayPk = 0) {
  CupMatch match;
  match.competition = "Cup";
  match.stage = stage;
  match.homeTeam = home;
  match.awayTeam = away;
  match.homeGoals = homeGoals;
  match.awayGoals = awayGoals;
  match.homePenalties = homePk;
  match.awayPenalties = awayPk;
  return match;
}

// Ties over two legs: goals, then the shoot-out, then away goals; the 1993
// championship (2-0 away, 1-1 at home) and 2016's final (away goals) among them.
TEST(CupTies, TheAggregateAndWhoWentThrough) {
  const char* second = "\x91\xe6\x82\x51\x90\xed";  // 第２戦
  struct Case {
    CupMatch first, last;
    int64_t home, away;
    std::string winner;
    bool awayGoals, penalties;
  };
  const Case cases[] = {
      {Leg("a", "b", 0, 2), Leg("b", "a", 1, 1, second), 3, 1, "b", false, false},
      {Leg("a", "b", 0, 1), Leg("b", "a", 1, 2, second), 2, 2, "a", true, false},
      {Leg("a", "b", 1, 0), Leg("b", "a", 1, 0, second, 4, 2), 1, 1, "b", false, true},
      {Leg("a", "b", 1, 1), Leg("b", "a", 1, 1, second), 2, 2, "", false, false},
  };
  for (const Case& c : cases) {
    const std::vector<std::optional<TieOutcome>> ties =
        CupTies({c.first, Leg("x", "y", 3, 0, "final"), c.last}, {true, true, true});
    ASSERT_EQ(ties.size(), 3u);
    EXPECT_FALSE(ties[0] || ties[1]);
    ASSERT_TRUE(ties[2]);
    EXPECT_EQ(std::tie(ties[2]->homeGoals, ties[2]->awayGoals), std::tie(c.home, c.away));
    EXPECT_EQ(ties[2]->winner, c.winner);
    EXPECT_EQ(ties[2]->byAwayGoals, c.awayGoals);
    EXPECT_EQ(ties[2]->byPenalties, c.penalties);
  }
  // A second leg not played yet closes nothing.
  EXPECT_FALSE(CupTies({cases[0].first, cases[0].last}, {true, false})[1]);
}

}  // namespace
