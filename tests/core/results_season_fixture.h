// SPDX-License-Identifier: GPL-3.0-or-later
// A small season written into a temporary folder and loaded by the store the way the
// program loads the real one. Files that a test does not write are missing, which the
// store reports through the platform (install a RecordingPlatform).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/TempDir.h"

struct ResultsRound {
  int roundNo = 0;
  std::vector<MatchRecord> matches;
};

class ResultsSeason {
 public:
  void WriteTeams(const std::string& fileName, const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k)
      text += std::to_string(k + 1) + ";" + names[k] + ";Ground;\r\n";
    Write(fileName, text);
  }

  void WriteMatches(const std::string& fileName, int league,
                    const std::vector<ResultsRound>& rounds) {
    std::string text = "// fixture\r\n";
    for (const ResultsRound& round : rounds) {
      text +=
          "[*]\r\n" + std::to_string(league) + ";0;" + std::to_string(round.roundNo) + ";0;1;\r\n";
      for (const MatchRecord& m : round.matches) text += MatchLine(m);
    }
    Write(fileName, text);
  }

  std::unique_ptr<CSeasonData> Load() {
    return std::make_unique<CSeasonData>(&m_reporter, m_dir.Path());
  }

 private:
  static std::string MatchLine(const MatchRecord& m) {
    const auto n = [](int value) { return std::to_string(value) + ";"; };
    const auto t = [](const std::string& value) { return value + ";"; };
    return n(m.month) + n(m.day) + t(m.weekday) + n(m.hour) + n(m.minute) + t(m.homeTeam) +
           t(m.awayTeam) + t(m.stadium) + t(m.weather) + n(m.attendance) + t(m.referee) +
           t(m.assistant1) + t(m.assistant2) + n(m.homeGoals) + n(m.awayGoals) + n(m.minutes) +
           n(m.totoNo) + "\r\n";
  }

  void Write(const std::string& fileName, const std::string& text) {
    m_dir.WriteFile("Data/" + fileName, text);
  }

  TempDir m_dir;
  CMessageWnd m_reporter;
};

// A round of `count` matches whose texts tell the round and the match apart.
inline ResultsRound NumberedRound(int roundNo, int count) {
  ResultsRound round{roundNo, {}};
  for (int i = 0; i < count; ++i) {
    MatchRecord m;
    const std::string tag = std::to_string(roundNo) + "-" + std::to_string(i + 1);
    m.month = 3 + roundNo;
    m.day = 10 + i;
    m.hour = 14 + i % 5;
    m.minute = 30;
    m.homeTeam = "Home" + tag;
    m.awayTeam = "Away" + tag;
    m.stadium = "Stadium" + tag;
    m.weather = "Fine";
    m.attendance = 10000 + 1000 * i;
    m.referee = "Ref" + tag;
    m.assistant1 = "As1";
    m.assistant2 = "As2";
    m.homeGoals = i;
    m.awayGoals = 1;
    m.minutes = 90;
    round.matches.push_back(m);
  }
  return round;
}

// J1 1st stage: rounds 1 and 2 of 8 matches; J2: round 1 of 6 matches; the J1 2nd stage
// has teams but no match file, so it has no match data.
inline void WriteSmallSeason(ResultsSeason& season) {
  const std::vector<std::string> j1{"Kashima", "Iwata", "Urawa"};
  season.WriteTeams("2001J11Team.txt", j1);
  season.WriteTeams("2001J12Team.txt", j1);
  season.WriteTeams("2001J2Team.txt", {"Kyoto", "Sendai"});
  season.WriteMatches("2001J11Match.txt", 1, {NumberedRound(1, 8), NumberedRound(2, 8)});
  season.WriteMatches("2001J2Match.txt", 2, {NumberedRound(1, 6)});
}
