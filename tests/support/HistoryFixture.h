// SPDX-License-Identifier: GPL-3.0-or-later
// Three small seasons for the cross-season figures, 2010-2012, each with a J1 of four
// clubs (three rounds) and a J2 of two. 市原 finishes last of J1 2010, plays 2011's J2
// renamed 千葉 and wins it, and is back in J1 2012. The 2011 cup final: 浦和 2-2 鹿島,
// 浦和 on penalties. Final tables (points):
//   2010 J1 鹿島 7, 浦和 5, 磐田 4, 市原 0 (relegated)   J2 札幌 4 (promoted), 仙台 1
//   2011 J1 浦和 7, 鹿島 7, 磐田 3, 札幌 0 (relegated)   J2 千葉 6 (promoted), 仙台 0
//   2012 J1 浦和 6, 鹿島 5, 千葉 4, 磐田 1               J2 仙台 4, 札幌 1
#pragma once

#include <string>
#include <vector>

#include "Cp932Text.h"
#include "SeasonFixture.h"

namespace history_fixture {

using testtext::Sjis;

// Club names stay UTF-8 here so the tables below read plainly; MatchFile converts them to
// Shift-JIS as it writes. The rows below fill the fields by position, so a change of field order
// silently changes their meaning.
struct Match {
  int month;
  int day;
  const char* home;  // UTF-8
  const char* away;
  int homeGoals;
  int awayGoals;
  int attendance;
};

// Numbers the clubs from 1 in list order and converts each name to Shift-JIS, so callers pass
// UTF-8 literals.
inline std::string TeamFile(const std::vector<const char*>& clubs) {
  std::string file = "// teams\r\n";
  for (std::size_t k = 0; k < clubs.size(); ++k)
    file += fixture::TeamLine(static_cast<int>(k) + 1, Sjis(clubs[k])) + "\r\n";
  return file;
}

// `rounds` blocks of `perRound` matches each.
inline std::string MatchFile(int league, int perRound, const std::vector<Match>& matches) {
  // The list must already be in round order, since a match's round comes only from its index.
  std::string file;
  for (std::size_t k = 0; k < matches.size(); ++k) {
    // A new block opens at each multiple of `perRound`, which must not be zero. With 2 per round,
    // indexes 0, 2 and 4 open rounds 1, 2 and 3.
    if (k % perRound == 0)
      file += "[*]\r\n" + std::to_string(league) + ";0;" + std::to_string(k / perRound + 1) +
              ";0;1;\r\n";
    const Match& m = matches[k];
    file += fixture::MatchLine(m.month, m.day, Sjis(m.home), Sjis(m.away), m.homeGoals, m.awayGoals,
                               90, 0, m.attendance) +
            "\r\n";
  }
  return file;
}

// `days` holds two fields, the first and last day joined by their own semicolon. The COMP and ZONE
// lines are the same for each year, so every season needs four J1 clubs and two J2 clubs, with
// last place in J1 relegated and first in J2 promoted.
inline std::string SeasonFile(int year, const std::string& days) {
  const std::string y = std::to_string(year);
  return CrLf({"// season", "SEASON;" + y + ";" + y + ";" + days + ";0;",
               "COMP;J1;J1;J1;4;3;2;0;3;3;1;0;0;0;0;0;points,gd,gf;;",
               "COMP;J2;J2;J2;2;2;1;0;3;3;1;0;0;0;0;0;points,gd,gf;;", "ZONE;J1;relegated;4;4;",
               "ZONE;J2;promoted;1;1;"});
}

// stage;month;day;weekday;hour;minute;home;away;stadium;attendance;goals;goals;
// extraTime;extraGoals;extraGoals;penalties;penalties;
inline std::string CupLine(const char* stage, int month, int day, const char* home,
                           const char* away, int homeGoals, int awayGoals, int homePk, int awayPk) {
  // Extra time is flagged only when there are penalties, and its goals are always 0: 2-2 with
  // penalties 4-3 ends in "1;0;0;4;3;", a plain 1-0 in "0;0;0;0;0;". A match decided by extra-time
  // goals can't be written this way.
  return Sjis(stage) + ";" + std::to_string(month) + ";" + std::to_string(day) + ";" +
         fixture::kSaturday + ";15;0;" + Sjis(home) + ";" + Sjis(away) + ";" + fixture::kNational +
         ";40000;" + std::to_string(homeGoals) + ";" + std::to_string(awayGoals) + ";" +
         (homePk + awayPk > 0 ? "1" : "0") + ";0;0;" + std::to_string(homePk) + ";" +
         std::to_string(awayPk) + ";";
}

// `Base` can be any type whose const WriteFile takes a relative path and the bytes.
template <typename Base>
void WriteSeasons(const Base& base) {
  const auto write = [&base](int year, const std::string& name, const std::string& bytes) {
    // The year is put straight before the name, as in Data/2010J1Team.txt.
    base.WriteFile("Data/" + std::to_string(year) + name, bytes);
  };
  write(2010, "Season.txt", SeasonFile(2010, "20100306;20100320"));
  write(2010, "J1Team.txt", TeamFile({"鹿島", "市原", "浦和", "磐田"}));
  write(2010, "J2Team.txt", TeamFile({"札幌", "仙台"}));
  write(2010, "J1Match.txt",
        MatchFile(1, 2,
                  {{3, 6, "鹿島", "市原", 2, 0, 20000},
                   {3, 6, "浦和", "磐田", 1, 1, 30000},
                   {3, 13, "市原", "浦和", 0, 5, 8000},
                   {3, 13, "磐田", "鹿島", 1, 2, 15000},
                   {3, 20, "鹿島", "浦和", 0, 0, 25000},
                   {3, 20, "市原", "磐田", 0, 1, 9000}}));
  // The second match has attendance 0, the only such match in the three seasons.
  write(2010, "J2Match.txt",
        MatchFile(2, 1, {{3, 7, "札幌", "仙台", 1, 0, 5000}, {3, 14, "仙台", "札幌", 2, 2, 0}}));
  write(2010, "Cup.txt", "");

  // The last day is that of the cup final, months after the last league match.
  write(2011, "Season.txt", SeasonFile(2011, "20110402;20111103"));
  write(2011, "J1Team.txt", TeamFile({"鹿島", "浦和", "磐田", "札幌"}));
  write(2011, "J2Team.txt", TeamFile({"千葉", "仙台"}));
  // 鹿島 and 浦和 both reach 7 points, so goal difference decides: 浦和 have 7-1 (+6), 鹿島 6-2 (+4).
  // Changing a score here can swap the champions.
  write(2011, "J1Match.txt",
        MatchFile(1, 2,
                  {{4, 3, "鹿島", "浦和", 1, 1, 31000},
                   {4, 3, "磐田", "札幌", 3, 0, 12000},
                   {4, 10, "浦和", "磐田", 2, 0, 40000},
                   {4, 10, "札幌", "鹿島", 0, 3, 18000},
                   {4, 17, "鹿島", "磐田", 2, 1, 22000},
                   {4, 17, "浦和", "札幌", 4, 0, 35000}}));
  write(2011, "J2Match.txt",
        MatchFile(2, 1, {{4, 2, "千葉", "仙台", 3, 1, 7000}, {4, 9, "仙台", "千葉", 0, 1, 6000}}));
  write(2011, "Cup.txt",
        CrLf({"[*]", Sjis("ＹＮＣ") + ";2;", CupLine("準決勝", 10, 1, "鹿島", "磐田", 1, 0, 0, 0),
              CupLine("決勝", 11, 3, "浦和", "鹿島", 2, 2, 4, 3)}));

  write(2012, "Season.txt", SeasonFile(2012, "20120310;20120324"));
  write(2012, "J1Team.txt", TeamFile({"鹿島", "浦和", "磐田", "千葉"}));
  write(2012, "J2Team.txt", TeamFile({"札幌", "仙台"}));
  write(2012, "J1Match.txt",
        MatchFile(1, 2,
                  {{3, 10, "千葉", "鹿島", 2, 2, 14000},
                   {3, 10, "浦和", "磐田", 1, 0, 33000},
                   {3, 17, "鹿島", "浦和", 3, 1, 26000},
                   {3, 17, "磐田", "千葉", 0, 1, 11000},
                   {3, 24, "磐田", "鹿島", 1, 1, 13000},
                   {3, 24, "千葉", "浦和", 0, 2, 16000}}));
  write(
      2012, "J2Match.txt",
      MatchFile(2, 1, {{3, 11, "札幌", "仙台", 0, 0, 4000}, {3, 18, "仙台", "札幌", 1, 0, 4500}}));
  write(2012, "Cup.txt", "");

  // The name carries no year, so this bypasses `write`. The two 千葉 rows tie the 2010 results under
  // 市原 to the later club, and their years must meet without overlap. 浦和, 磐田, 札幌 and 仙台 have no
  // row.
  base.WriteFile("Data/ClubLineage.txt",
                 CrLf({Sjis("// クラブ;略称;最初の年度;最後の年度;"), Sjis("千葉;市原;2010;2010;"),
                       Sjis("千葉;千葉;2011;2012;"), Sjis("鹿島;鹿島;2010;2012;")}));
}

}  // namespace history_fixture
