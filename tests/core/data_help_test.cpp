// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped help texts, loaded with the hypertext document: every topic the program
// opens exists, every include is read, nothing is cut by a capacity, and every club of
// the season files has its own topic so that club names in help lines become links.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "help/HyperText.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "settings/ProfileSettings.h"
#include "support/Cp932Text.h"
#include "support/RecordingPlatform.h"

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

class ShippedHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    g_profileSettings.SetBaseDir(kRepo);
    ASSERT_EQ(doc.Load(kTxtData + "Topics.txt"), 0);
  }
  void TearDown() override { g_profileSettings.SetBaseDir(m_previousBase); }

  RecordingPlatform platform;
  CMessageWnd reporter;
  CHyperText doc{&reporter};

 private:
  std::string m_previousBase = g_profileSettings.GetBaseDir();
};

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

}  // namespace
