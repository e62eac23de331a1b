// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped help of the seasons other than 2001: a rule topic of every season's J1
// and J2, written from its record, and a topic (first keyword = the spelling) for every
// club spelling of every season, with a part for each season it played.
#include <gtest/gtest.h>

#include <string>

#include "season/SeasonLibrary.h"
#include "support/Cp932Text.h"
#include "support/ShippedHelpTest.h"

namespace {

using testtext::Sjis;

const std::string kRepo = KELVORA_SOURCE_DIR;

struct ShippedSeasonHelp : ShippedHelpTest {
  std::string Body(const std::string& keyword) {
    std::string text;
    for (const std::string& line : doc.FindTopic(Sjis(keyword)).lines) text += line + "\n";
    return text;
  }

  CSeasonLibrary library{&reporter, kRepo};
};

TEST_F(ShippedSeasonHelp, EverySeasonHasRuleTopicsFromItsRecord) {
  for (const SeasonShape& season : KnownSeasons()) {
    for (const char* league : {"J1", "J2"}) {
      const std::string keyword = std::to_string(season.year) + league + "ルール";
      SCOPED_TRACE(keyword);
      EXPECT_EQ(doc.GetTopic(doc.FindTopicIndex(Sjis(keyword))).k1, Sjis(keyword));
    }
  }
  const std::string j1 = Body("1999J1ルール");
  EXPECT_NE(j1.find(Sjis("磐田 (勝点34)")), std::string::npos) << j1;
  EXPECT_NE(j1.find(Sjis("清水 (勝点35)")), std::string::npos);
  EXPECT_NE(j1.find(Sjis("延長戦のVゴールで勝ち")), std::string::npos);
  EXPECT_NE(j1.find(Sjis("清水 2-1(PK2-4) 磐田")), std::string::npos);
  const std::string j2 = Body("2004J2ルール");
  EXPECT_NE(j2.find(Sjis("川崎Ｆ (勝点105)")), std::string::npos) << j2;
  EXPECT_NE(j2.find(Sjis("延長戦はなく")), std::string::npos);
  EXPECT_NE(Body("2000J2ルール").find(Sjis("各節で1クラブが試合を休みます")), std::string::npos);
  EXPECT_NE(Body("2003J1ルール").find(Sjis("チャンピオンシップの試合はありません")),
            std::string::npos);
  // Nothing the record does not show.
  for (const char* keyword : {"2015J1ルール", "2016J2ルール"}) {
    EXPECT_EQ(Body(keyword).find(Sjis("降格しました")), std::string::npos);
  }
}

// The 年度 topic says the rules of each era; the rule
// topics of the seasons with shoot-outs say their points in words.
TEST_F(ShippedSeasonHelp, TheErasTopicAndTheShootOutSeasonsSayTheirRules) {
  const std::string eras = Body("年度");
  for (const char* words : {"1993-1998年", "勝利数で順位を決めました", "1-1(PK4-2)", "2002年まで",
                            "2005年から", "2014年から", "PK勝ち2", "翌年6月まで"}) {
    EXPECT_NE(eras.find(Sjis(words)), std::string::npos) << words;
  }
  EXPECT_NE(Body("1993J1ルール").find(Sjis("勝ち点はなく、勝った試合の数で順位を決めました")),
            std::string::npos);
  EXPECT_NE(Body("2026J1Eルール").find(Sjis("PK戦で勝ち")), std::string::npos);
}

TEST_F(ShippedSeasonHelp, EveryClubSpellingHasATopicWithAPartPerSeason) {
  for (const SeasonShape& season : KnownSeasons()) {
    const CSeasonData* store = library.Get(season.year);
    for (int comp : {kJ1First, kJ2}) {
      for (int k = 0; k < store->GetTeamCount(comp); ++k) {
        const std::string name = store->GetTeam(comp, k).name;
        SCOPED_TRACE(testing::Message() << season.year << " " << testtext::Utf8(name));
        ASSERT_EQ(doc.GetTopic(doc.FindTopicIndex(name)).k1, name);
        const std::string part = std::to_string(season.year) + "年の成績 (" +
                                 (comp == kJ2 ? "J2" : "J1");  // 2001's topics are written by hand
        if (season.year != 2001) {
          EXPECT_NE(Body(testtext::Utf8(name)).find(Sjis(part)), std::string::npos);
        }
      }
    }
  }
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
