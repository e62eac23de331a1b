// SPDX-License-Identifier: GPL-3.0-or-later
// The hypertext document of the help browser: an entry file and the files it
// includes, split into topics addressed by their keywords. Texts are Shift-JIS bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "season/ByteSource.h"

class CMessageWnd;

struct HyperTopic {
  int index = 0;
  std::string k1;
  int k1Order = 0;
  std::string k2;
  int k2Order = 0;
  std::string k3;
  int k3Order = 0;
  int bodyLine = 0;  // -1 when the topic has no body marker
};

// The answer of FindTopic: the topic's record and its displayed body.
struct TopicView : HyperTopic {
  std::vector<std::string> lines;
  int lineCount() const { return static_cast<int>(lines.size()); }
};

// The keyword occurrences of one display line, in the order they were found.
struct LineLinks {
  static constexpr int kMaxLinks = 10;
  std::array<std::string, kMaxLinks> word;
  std::array<int, kMaxLinks> start{};
  std::array<int, kMaxLinks> end{};
  int count = 0;
};

class CHyperText {
 public:
  static constexpr int kMaxLines = 10000;
  static constexpr int kMaxTopics = 1000;
  static constexpr int kMaxIncludes = 20;
  static constexpr std::size_t kMaxIncludeName = 127;
  static constexpr std::size_t kSortKeyBytes = 25;
  // Bytes kept of a line: far wider than the text pane (about 80 half-width columns).
  static constexpr std::size_t kMaxLineBytes = 1024;

  // Files that cannot be opened are shown by `reporter`; by default the program's
  // reporter, g_pMessageWnd (or one of its own while there is none).
  CHyperText();
  explicit CHyperText(CMessageWnd* reporter);

  // Reads `path` and its includes from <base folder>/TxtData, through `source`. 0, or
  // -1 when the entry file cannot be read. Each call starts from an empty document.
  int Load(const std::string& path, const IByteSource& source = DataFiles());

  // The first topic in document order carrying `keyword` as k1, k2 or k3.
  TopicView FindTopic(std::string_view keyword);
  // -1 when no topic carries the keyword.
  int FindTopicIndex(std::string_view keyword) const;

  // The first-keyword occurrences in `line` that make links, `ownKeyword` excepted.
  LineLinks FindLinks(std::string_view ownKeyword, std::string_view line) const;

  int GetK1Count() const { return m_keyCount[0]; }
  int GetK2Count() const { return m_keyCount[1]; }
  int GetK3Count() const { return m_keyCount[2]; }
  // kind 1 to 3; the i-th keyword of that kind in sorted order (empty if out of range).
  const std::string& GetSorted(int kind, int i) const;
  const std::string& GetSortedK1(int i) const { return GetSorted(1, i); }
  const std::string& GetSortedK2(int i) const { return GetSorted(2, i); }
  const std::string& GetSortedK3(int i) const { return GetSorted(3, i); }
  int GetKeyCount(int kind) const;
  // The first keyword of topic t (empty if t is not a topic).
  const std::string& GetTopicK1(int t) const;

  // Read-only views for tests and tools.
  int GetLineCount() const { return static_cast<int>(m_lines.size()); }
  const std::string& GetLine(int n) const { return m_lines.at(n); }
  int GetTopicCount() const { return m_topicCount; }
  const HyperTopic& GetTopic(int t) const { return m_topics.at(t); }

 private:
  void Reset();
  bool AppendLine(std::string line);
  void ReadEntryFile(std::string_view bytes);
  void ReadIncludes(const IByteSource& source);
  void ReadIncludedFile(std::string_view bytes);
  void ExpandTabs();
  void ScanTopics();
  void ApplyTopicTag(int t, int lineNumber);
  int SortKeywords(int kind);
  void AppendIndexTopic(int columns, int c);
  void CollectSortedK1();
  void Report(const std::string& path, const ReadResult& result);

  CMessageWnd* m_reporter;
  std::vector<std::string> m_lines;
  int m_topicCount = 0;
  std::array<int, 3> m_keyCount{};
  std::vector<HyperTopic> m_topics;
  std::vector<std::string> m_includes;
  std::array<int, 5> m_indexTopic{};  // per column count 1..5: the last topic asking for it
  HyperTopic m_current;
  // The first keywords in sorted order, side by side for the link search.
  std::vector<std::string_view> m_sortedK1;
};
