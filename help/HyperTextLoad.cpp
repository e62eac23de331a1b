// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the entry file and its includes into the line slots.
#include <algorithm>
#include <cerrno>

#include "help/HyperText.h"
#include "help/IncludeName.h"
#include "season/ByteSource.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "settings/ProfileSettings.h"
#include "text/ShiftJis.h"

namespace {

// The lines of a file as text mode reads them: the CR LF (or LF) is not part of a
// line; a last line without LF keeps its CR. A line longer than the pane can ever show
// is cut to whole characters, so that one huge line cannot fill the memory.
class TextLines {
 public:
  explicit TextLines(std::string_view bytes) : m_rest(bytes) {}
  bool Next(std::string& line) {
    if (m_rest.empty()) return false;
    const std::size_t end = m_rest.find('\n');
    std::string_view text = m_rest.substr(0, end);
    m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
    if (end != std::string_view::npos && text.ends_with('\r')) text.remove_suffix(1);
    line.assign(sjis::CutToBytes(text, CHyperText::kMaxLineBytes));
    return true;
  }

 private:
  std::string_view m_rest;
};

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
  // A load writes only the topics it finds: those of the last load are emptied again,
  // the others never left their empty state.
  if (m_topics.size() == kMaxTopics) {
    std::fill_n(m_topics.begin(), m_topicCount, HyperTopic{});
  } else {
    m_topics.assign(kMaxTopics, HyperTopic{});
  }
  m_topicCount = 0;
  m_keyCount = {};
  m_includes.clear();
  m_indexTopic.fill(-1);
  m_current = HyperTopic{};
  m_sortedK1.clear();
}

void CHyperText::Report(const std::string& path, const ReadResult& result) {
  CMessageWnd fallback;
  (m_reporter ? m_reporter : &fallback)->ReportReadFailure(path, result);
}

bool CHyperText::AppendLine(std::string line) {
  if (static_cast<int>(m_lines.size()) >= kMaxLines) return false;
  m_lines.push_back(std::move(line));
  return true;
}

int CHyperText::Load(const std::string& path, const IByteSource& source) {
  Reset();
  std::string bytes;
  const ReadResult result = source.Read(path, bytes);
  if (!result.ok) {
    Report(path, result);
    return -1;
  }
  ReadEntryFile(bytes);
  ReadIncludes(source);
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

void CHyperText::ReadEntryFile(std::string_view bytes) {
  TextLines lines(bytes);
  std::string line;
  while (GetLineCount() < kMaxLines && lines.Next(line)) {
    if (IsComment(line)) continue;
    if (IsInclude(line)) {
      // Lines past the twentieth include are dropped without effect.
      if (static_cast<int>(m_includes.size()) < kMaxIncludes) m_includes.push_back(line.substr(2));
      continue;
    }
    AppendLine(std::move(line));
  }
}

void CHyperText::ReadIncludes(const IByteSource& source) {
  const std::string& baseDir = g_profileSettings.GetBaseDir();
  std::string bytes;
  for (const std::string& name : m_includes) {
    if (name.empty()) continue;
    const std::string path = TxtDataPath(baseDir, name);
    // A name that leaves TxtData, or does not fit the name buffer, is refused like
    // a file that cannot be read.
    const bool allowed = name.size() <= kMaxIncludeName && IsNameInsideFolder(name);
    const ReadResult result = allowed ? source.Read(path, bytes) : ReadResult{false, EACCES};
    if (!result.ok) {
      Report(path, result);
      continue;
    }
    ReadIncludedFile(bytes);
  }
}

void CHyperText::ReadIncludedFile(std::string_view bytes) {
  TextLines lines(bytes);
  std::string line;
  while (GetLineCount() < kMaxLines && lines.Next(line)) {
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
