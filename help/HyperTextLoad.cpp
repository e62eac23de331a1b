// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the entry file and its includes into the line slots.
#include <filesystem>
#include <fstream>
#include <istream>

#include "help/HyperText.h"
#include "help/IncludeName.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "settings/ProfileSettings.h"
#include "text/ShiftJis.h"

namespace {

// Reads one line as text mode would: the CR LF (or LF) is not part of it.
bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!in.eof() && !line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool OpenForReading(std::ifstream& in, const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  in.open(path, std::ios::binary);
  return in.is_open();
}

bool IsComment(const std::string& line) { return line.compare(0, 2, "//") == 0; }

bool IsInclude(const std::string& line) {
  return line.size() >= 2 && sjis::CompareNoCase(std::string_view(line).substr(0, 2), "f:") == 0;
}

}  // namespace

CHyperText::CHyperText() : CHyperText(g_pMessageWnd) {}

CHyperText::CHyperText(CMessageWnd* reporter) : m_reporter(reporter) { Reset(); }

void CHyperText::Reset() {
  m_lines.clear();
  m_lines.reserve(kMaxLines);
  m_topicCount = 0;
  m_keyCount = {};
  m_topics.assign(kMaxTopics, HyperTopic{});
  m_includes.clear();
  m_indexTopic.fill(-1);
  m_current = HyperTopic{};
  m_sortedK1.clear();
}

void CHyperText::Report(const std::string& path) {
  CMessageWnd fallback;
  (m_reporter ? m_reporter : &fallback)->ReportReadError(path);
}

bool CHyperText::AppendLine(std::string line) {
  if (static_cast<int>(m_lines.size()) >= kMaxLines) return false;
  m_lines.push_back(std::move(line));
  return true;
}

int CHyperText::Load(const std::string& path) {
  Reset();
  std::ifstream entry;
  if (!OpenForReading(entry, path)) {
    Report(path);
    return -1;
  }
  ReadEntryFile(entry);
  entry.close();
  ReadIncludes();
  ExpandTabs();
  ScanTopics();
  for (int kind = 1; kind <= 3; ++kind) m_keyCount[kind - 1] = SortKeywords(kind);
  CollectSortedK1();
  for (int columns = 1; columns <= 5; ++columns) {
    if (m_indexTopic[columns - 1] < 0) continue;
    AppendIndexTopic(columns, m_indexTopic[columns - 1]);
    break;
  }
  return 0;
}

void CHyperText::ReadEntryFile(std::istream& in) {
  std::string line;
  while (GetLineCount() < kMaxLines && ReadLine(in, line)) {
    if (IsComment(line)) continue;
    if (IsInclude(line)) {
      // Lines past the twentieth include are dropped without effect.
      if (static_cast<int>(m_includes.size()) < kMaxIncludes) m_includes.push_back(line.substr(2));
      continue;
    }
    AppendLine(std::move(line));
  }
}

void CHyperText::ReadIncludes() {
  const std::string& baseDir = g_profileSettings.GetBaseDir();
  for (const std::string& name : m_includes) {
    if (name.empty()) continue;
    const std::string path = TxtDataPath(baseDir, name);
    std::ifstream in;
    // A name that leaves TxtData, or does not fit the name buffer, is refused like
    // a file that cannot be read.
    if (name.size() > kMaxIncludeName || !IsNameInsideFolder(name) || !OpenForReading(in, path)) {
      Report(path);
      continue;
    }
    ReadIncludedFile(in);
  }
}

void CHyperText::ReadIncludedFile(std::istream& in) {
  std::string line;
  while (GetLineCount() < kMaxLines && ReadLine(in, line)) {
    if (!IsComment(line)) AppendLine(std::move(line));
  }
}

void CHyperText::ExpandTabs() {
  for (std::string& line : m_lines) {
    if (line.find('\t') == std::string::npos) continue;
    std::string expanded;
    for (const char c : line) {
      if (c == '\t') {
        expanded.append(4 - expanded.size() % 4, ' ');
      } else {
        expanded += c;
      }
    }
    line = std::move(expanded);
  }
}
