// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped help texts, loaded with the hypertext document: every topic the program
// opens exists, every include is read, nothing is cut by a capacity, and every club of
// the season files has its own topic so that club names in help lines become links.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "help/HyperText.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "support/Cp932Text.h"
#include "support/ShippedHelpTest.h"

namespace {

using testtext::Sjis;

const std::string kRepo = KELVORA_SOURCE_DIR;
const std::string kTxtData = kRepo + "/TxtData/";

// Lines of a TxtData file as the document keeps them: comments dropped and, in the
// entry file, the include lines too (their names are collected).
int CountKeptLines(const std::string& name, std::vector<std::string>* includes) {
  std::ifstream in(kTxtData + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  int kept = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("//")) continue;
    if (includes && (line.starts_with("f:") || line.starts_with("F:"))) {
      includes->push_back(line.substr(2));
      continue;
    }
    ++kept;
  }
  return kept;
}

using ShippedHelp = ShippedHelpTest;

TEST_F(ShippedHelp, OpensAtEveryKeywordOfTheProgram) {
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
  for (const char* keyword :
       {"機能一覧", "目次", "2001J1ルール", "2001J2ルール", "Totoの確率", "スポーツ振興くじ"}) {
    SCOPED_TRACE(keyword);
    const TopicView topic = doc.FindTopic(Sjis(keyword));
    EXPECT_EQ(topic.k1, Sjis(keyword));
    EXPECT_GT(topic.lineCount(), 1);
  }
  // The rules and toto topics need the scroll bar of the 15-line pane.
  EXPECT_GT(doc.FindTopic(Sjis("2001J1ルール")).lineCount(), 15);
  EXPECT_GT(doc.FindTopic(Sjis("Totoの確率")).lineCount(), 15);
}

TEST_F(ShippedHelp, ReadsEveryIncludeWithoutReachingACapacity) {
  std::vector<std::string> includes;
  int fileLines = CountKeptLines("Topics.txt", &includes);
  ASSERT_LE(includes.size(), static_cast<std::size_t>(CHyperText::kMaxIncludes));
  for (const std::string& name : includes) {
    EXPECT_LE(name.size(), CHyperText::kMaxIncludeName);
    fileLines += CountKeptLines(name, nullptr);
  }
  // The generated index adds "[*]", "d:" and one line per row of three entries, plus
  // the line finished after the last entry (the index's own keyword is not listed).
  const int entries = doc.GetK1Count() - 1;
  EXPECT_EQ(doc.GetLineCount(), fileLines + 2 + entries / 3 + 1);
  EXPECT_LT(doc.GetLineCount(), CHyperText::kMaxLines);
  EXPECT_LT(doc.GetTopicCount(), CHyperText::kMaxTopics);
}

TEST_F(ShippedHelp, EveryTopicHasABodyAndAFirstKeywordOfItsOwn) {
  ASSERT_EQ(doc.GetK1Count(), doc.GetTopicCount());
  const std::vector<std::string> index = doc.FindTopic(Sjis("目次")).lines;
  for (int t = 0; t < doc.GetTopicCount(); ++t) {
    const HyperTopic& topic = doc.GetTopic(t);
    SCOPED_TRACE(testtext::Utf8(topic.k1));
    EXPECT_GE(topic.bodyLine, 0);
    // Unique, so that a link always leads to this topic.
    EXPECT_EQ(doc.FindTopicIndex(topic.k1), t);
    // Short enough to fit the third column of the index (60 columns of padding).
    EXPECT_LE(topic.k1.size(), 18u);
    if (topic.k1 == Sjis("目次")) continue;
    bool listed = false;
    for (const std::string& line : index) listed |= line.find(topic.k1) != std::string::npos;
    EXPECT_TRUE(listed);
    for (const std::string& line : doc.FindTopic(topic.k1).lines) {
      EXPECT_LE(line.size(), 70u) << testtext::Utf8(line);
    }
  }
}

TEST_F(ShippedHelp, EveryClubOfTheSeasonFilesIsALink) {
  const CSeasonData season(&reporter, kRepo);
  for (int comp : {kJ1First, kJ2}) {
    for (int i = 0; i < season.GetTeamCount(comp); ++i) {
      const std::string name = season.GetTeam(comp, i).name;
      SCOPED_TRACE(testtext::Utf8(name));
      const int topic = doc.FindTopicIndex(name);
      ASSERT_GE(topic, 0);
      EXPECT_EQ(doc.GetTopicK1(topic), name);
    }
  }
  // The line of the J1 rules that names the relegated clubs links both and the term.
  const std::string ruleKeyword = Sjis("2001J1ルール");
  std::string relegation;
  for (const std::string& line : doc.FindTopic(ruleKeyword).lines) {
    if (line.find(Sjis("福岡、Ｃ大阪")) != std::string::npos) relegation = line;
  }
  const LineLinks links = doc.FindLinks(ruleKeyword, relegation);
  std::set<std::string> words(links.word.begin(), links.word.begin() + links.count);
  EXPECT_EQ(words, (std::set<std::string>{Sjis("降格"), Sjis("福岡"), Sjis("Ｃ大阪")}));
}

// A club's record as its topic writes it: all wins, with the V-goal wins beside them.
struct ClubRecord {
  int points = 0, wins = 0, vWins = 0, draws = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
  bool operator==(const ClubRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ClubRecord& r) {
  return out << r.points << "pt " << r.wins << "W(" << r.vWins << "V) " << r.draws << "D "
             << r.losses << "L " << r.goalsFor << "-" << r.goalsAgainst;
}

ClubRecord RecordOf(const CSeasonData& season, int comp, const std::string& name) {
  ClubRecord record;
  const int teams = season.GetTeamCount(comp);
  const int last = season.GetRoundCount(comp) - 1;
  for (int j = 0; j < teams; ++j) {
    const StandingRow row = season.GetStandingRow(comp, last * teams + j);
    if (row.name != name) continue;
    record = {row.points,
              row.homeWins + row.awayWins,
              0,
              row.homeDraws + row.awayDraws,
              row.homeLosses + row.awayLosses,
              row.goalsFor,
              row.goalsAgainst};
  }
  for (int s = 0; s < season.GetMatchSlotCount(comp); ++s) {
    const MatchRecord m = season.GetMatchAt(comp, s);
    const bool won = (m.homeTeam == name && m.homeGoals > m.awayGoals) ||
                     (m.awayTeam == name && m.awayGoals > m.homeGoals);
    if (won && m.minutes > 90) ++record.vWins;
  }
  return record;
}

// The topic line that starts with `label`, read back; nullopt when there is none.
std::optional<ClubRecord> TopicRecord(const std::vector<std::string>& lines,
                                      const std::string& label) {
  static const std::regex row(
      R"(勝点(\d+) +(\d+)勝(?: \(うちV勝(\d+)\))? +(\d+)分 +(\d+)敗 +得点 *(\d+) 失点 *(\d+))");
  for (const std::string& line : lines) {
    const std::string text = testtext::Utf8(line);
    std::smatch m;
    if (!text.starts_with(label) || !std::regex_search(text, m, row)) continue;
    auto number = [&](int k) { return m[k].matched ? std::stoi(m[k].str()) : 0; };
    return ClubRecord{number(1), number(2), number(3), number(4), number(5), number(6), number(7)};
  }
  return std::nullopt;
}

TEST_F(ShippedHelp, EveryClubTopicGivesTheRecordOfTheStandings) {
  const CSeasonData season(&reporter, kRepo);
  const struct {
    int comp;
    const char* label;
  } stages[] = {{kJ1First, "  1stステージ"}, {kJ1Second, "  2ndステージ"}, {kJ2, "  J2 (44試合)"}};
  for (const auto& stage : stages) {
    for (int i = 0; i < season.GetTeamCount(stage.comp); ++i) {
      const std::string name = season.GetTeam(stage.comp, i).name;
      SCOPED_TRACE(testtext::Utf8(name) + stage.label);
      const std::optional<ClubRecord> written = TopicRecord(doc.FindTopic(name).lines, stage.label);
      ASSERT_TRUE(written);
      EXPECT_EQ(*written, RecordOf(season, stage.comp, name));
    }
  }
}

// The most frequent words link to their topics; the texts speak to users in one
// spelling, and never ask for a shell.
TEST_F(ShippedHelp, FrequentWordsAreLinksAndTheWordingIsTheUsers) {
  for (const char* keyword : {"toto", "延長戦", "勝ち点"}) {
    const int topic = doc.FindTopicIndex(Sjis(keyword));
    ASSERT_GE(topic, 0) << keyword;
    EXPECT_EQ(doc.GetTopicK1(topic), Sjis(keyword));
  }
  for (int t = 0; t < doc.GetTopicCount(); ++t) {
    for (const std::string& line : doc.FindTopic(doc.GetTopic(t).k1).lines) {
      const std::string text = testtext::Utf8(line);
      EXPECT_EQ(text.find("アウエイ"), std::string::npos) << text;
      EXPECT_EQ(text.find("cd "), std::string::npos) << text;
      EXPECT_EQ(text.find("V0勝"), std::string::npos) << text;
    }
  }
}

}  // namespace
