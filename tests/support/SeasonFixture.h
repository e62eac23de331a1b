// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary base folder with Data/ files written by the test, and a small season
// (Shift-JIS, CR LF) whose tables are worked out by hand in the season tests.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "TempDir.h"

// A temporary base folder with an empty Data/ folder.
class TempBaseDir : public TempDir {
 public:
  explicit TempBaseDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
      : TempDir(parent) {
    std::filesystem::create_directory(Path() + "/Data");
  }

  // Writes Data/2001<name>, for example WriteData("J11Team.txt", ...).
  void WriteData(const std::string& name, const std::string& bytes) const {
    WriteFile("Data/2001" + name, bytes);
  }
};

// The lines, each ended by CR LF as in the data files.
inline std::string CrLf(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

namespace fixture {

// Shift-JIS names: 鹿島, 磐田, 浦和, 横浜 (J1); 札幌, 仙台 (J2).
inline const std::string kKashima = "\x8e\xad\x93\x87";
inline const std::string kIwata = "\x94\xd6\x93\x63";
inline const std::string kUrawa = "\x89\x59\x98\x61";
inline const std::string kYokohama = "\x89\xa1\x95\x6c";
inline const std::string kSapporo = "\x8e\x44\x96\x79";
inline const std::string kSendai = "\x90\xe5\x91\xe4";
inline const std::string kSaturday = "\x93\x79";          // 土
inline const std::string kNational = "\x8d\x91\x97\xa7";  // 国立

inline std::string TeamLine(int id, const std::string& name) {
  return std::to_string(id) + ";" + name + ";" + kNational + ";";
}

// month;day;weekday;hour;minute;home;away;stadium;weather;attendance;referee;
// assistant1;assistant2;homeGoals;awayGoals;minutes;totoNo;
inline std::string MatchLine(int month, int day, const std::string& home, const std::string& away,
                             int homeGoals, int awayGoals, int minutes, int totoNo = 0,
                             int attendance = 12345) {
  return std::to_string(month) + ";" + std::to_string(day) + ";" + kSaturday + ";15;0;" + home +
         ";" + away + ";" + kNational + ";" + "\x90\xb0" + ";" + std::to_string(attendance) +
         ";ref;as1;as2;" + std::to_string(homeGoals) + ";" + std::to_string(awayGoals) + ";" +
         std::to_string(minutes) + ";" + std::to_string(totoNo) + ";";
}

// J1 1st stage of four teams over three rounds (two matches each, round 3 not
// played). After round 2, best first: 鹿島 1 (4 points), 横浜 2 and 磐田 2 (2 points,
// 2-2 goals; 磐田's V-goal win is worth 2), 浦和 4 (1 point). `base` is a TempBaseDir
// or anything else with its WriteData.
template <typename Base>
void WriteMiniSeason(Base&& base) {
  const std::string teams = CrLf({"// J1 1st stage", "", TeamLine(1, kKashima), TeamLine(2, kIwata),
                                  TeamLine(3, kUrawa), TeamLine(4, kYokohama)});
  base.WriteData("J11Team.txt", teams);
  base.WriteData("J12Team.txt", teams);
  base.WriteData("J2Team.txt", CrLf({TeamLine(1, kSapporo), TeamLine(2, kSendai)}));
  base.WriteData("J11Match.txt",
                 CrLf({"[*]", "1;0;1;1;1;", MatchLine(3, 10, kKashima, kIwata, 2, 1, 90, 1),
                       MatchLine(3, 10, kUrawa, kYokohama, 1, 1, 120, 2), "[*]", "1;0;2;0;1;",
                       MatchLine(3, 17, kIwata, kUrawa, 1, 0, 105),
                       MatchLine(3, 17, kYokohama, kKashima, 1, 1, 90), "[*]", "1;0;3;0;0;",
                       MatchLine(3, 24, kKashima, kUrawa, 0, 0, 0),
                       MatchLine(3, 24, kIwata, kYokohama, 0, 0, 0)}));
  base.WriteData("J12Match.txt", "");
  base.WriteData("J2Match.txt",
                 CrLf({"[*]", "2;0;1;1;1;", MatchLine(3, 11, kSapporo, kSendai, 0, 3, 90, 3)}));
  base.WriteData("Toto.txt", CrLf({"[*]", "1;1;1;12000;6000;0;1;1000000;2;50000;3;1000;",
                                   "1;3000;4000;5000;", "2;1;1;1;", "3;0;600;11400;"}));
  base.WriteData("Cup.txt", "");
}

}  // namespace fixture
