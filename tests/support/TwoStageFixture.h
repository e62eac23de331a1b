// SPDX-License-Identifier: GPL-3.0-or-later
// A J1 year of four clubs over two stages of three rounds (every pairing once a
// stage) and a J2 of two clubs, worked out by hand for the season-record tests.
//
// 1st stage, after round 2 (3月17日) 鹿島 6 points and no other club can reach them;
// final: 鹿島 7, 磐田 5, 横浜 2, 浦和 1. 2nd stage final: 浦和 6, 鹿島 4, 横浜 3 and
// 磐田 3 (both 4-4 goals). Year: 鹿島 11, 磐田 8 (two V-goal wins), 浦和 7, 横浜 5.
// Cups: the championship 浦和 1-1 鹿島 (12月1日, extra time) and 鹿島 1V-0 浦和
// (12月8日); the league cup final 磐田 0-0(PK1-3) 横浜 (10月27日).
#pragma once

#include "support/SeasonFixture.h"
#include "support/SeasonStoreTest.h"

namespace fixture {

inline void WriteTwoStageSeason(const TempBaseDir& base) {
  const std::string teams = CrLf(
      {TeamLine(1, kKashima), TeamLine(2, kIwata), TeamLine(3, kUrawa), TeamLine(4, kYokohama)});
  base.WriteData("J11Team.txt", teams);
  base.WriteData("J12Team.txt", teams);
  base.WriteData("J2Team.txt", CrLf({TeamLine(1, kSapporo), TeamLine(2, kSendai)}));
  base.WriteData("J11Match.txt",
                 CrLf({"[*]", "1;0;1;0;1;", MatchLine(3, 10, kKashima, kIwata, 2, 1, 90, 0, 20000),
                       MatchLine(3, 10, kUrawa, kYokohama, 1, 1, 120, 0, 30000), "[*]",
                       "1;0;2;0;1;", MatchLine(3, 17, kKashima, kUrawa, 3, 0, 90, 0, 10000),
                       MatchLine(3, 17, kIwata, kYokohama, 1, 0, 105, 0, 15000), "[*]",
                       "1;0;3;0;1;", MatchLine(3, 24, kYokohama, kKashima, 1, 1, 90, 0, 25000),
                       MatchLine(3, 24, kUrawa, kIwata, 0, 2, 90, 0, 35000)}));
  base.WriteData("J12Match.txt",
                 CrLf({"[*]", "1;0;1;0;1;", MatchLine(8, 11, kUrawa, kKashima, 3, 0, 90, 0, 40000),
                       MatchLine(8, 11, kIwata, kYokohama, 2, 1, 95, 0, 16000), "[*]", "1;0;2;0;1;",
                       MatchLine(8, 18, kYokohama, kUrawa, 3, 0, 90, 0, 21000),
                       MatchLine(8, 18, kKashima, kIwata, 1, 1, 90, 0, 20000), "[*]", "1;0;3;0;1;",
                       MatchLine(8, 25, kKashima, kYokohama, 2, 0, 90, 0, 30000),
                       MatchLine(8, 25, kIwata, kUrawa, 1, 2, 90, 0, 14000)}));
  base.WriteData("J2Match.txt",
                 CrLf({"[*]", "2;0;1;0;1;", MatchLine(3, 11, kSapporo, kSendai, 0, 3, 90, 0, 9000),
                       "[*]", "2;0;2;0;1;", MatchLine(3, 18, kSendai, kSapporo, 1, 1, 90, 0, 7001),
                       "[*]", "2;0;3;0;0;", MatchLine(3, 25, kSapporo, kSendai, 0, 0, 0, 0, 0)}));
  base.WriteData("Toto.txt", "");
  const std::string championship =
      "\x83\x60\x83\x83\x83\x93\x83\x73\x83\x49\x83\x93\x83\x56\x83\x62\x83\x76";
  const std::string leagueCup = "\x82\x78\x82\x6d\x82\x62";  // ＹＮＣ
  const std::string firstLeg = "\x91\xe6\x82\x50\x90\xed";   // 第１戦
  const std::string secondLeg = "\x91\xe6\x82\x51\x90\xed";  // 第２戦
  const std::string final = "\x8c\x88\x8f\x9f";              // 決勝
  const auto cupLine = [](const std::string& stage, int month, int day, const std::string& home,
                          const std::string& away, const std::string& tail) {
    return stage + ";" + std::to_string(month) + ";" + std::to_string(day) + ";" + kSaturday +
           ";15;0;" + home + ";" + away + ";" + kNational + ";" + tail;
  };
  base.WriteData(
      "Cup.txt",
      CrLf({"// cups", "[*]", championship + ";2;",
            cupLine(firstLeg, 12, 1, kUrawa, kKashima, "50000;1;1;1;0;0;0;0;"),
            cupLine(secondLeg, 12, 8, kKashima, kUrawa, "40000;1;0;1;1;0;0;0;"), "[*]",
            leagueCup + ";1;", cupLine(final, 10, 27, kIwata, kYokohama, "31019;0;0;1;0;0;1;3;")}));
}

}  // namespace fixture

// The store fixture on that season.
struct TwoStageSeasonTest : SeasonStoreTest {
  void SetUp() override { fixture::WriteTwoStageSeason(base); }
};
