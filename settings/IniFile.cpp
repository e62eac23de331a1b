// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include <algorithm>
#include <climits>

namespace {

// Edits an ini text while leaving the other lines as they were. Parse cuts the bytes into lines,
// and Index enters section headers and first keys in two hash tables; Get and Set go through
// FindSection and then FindKey, which check a hash hit against the line's text. Set leaves m_read
// alone: changed and new lines point into m_written. Line ids are indexes into m_lines and stay
// valid as it grows, while file order lives in the `next` chain that Serialize follows.
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view text = Trim(line);
  // The first ']' ends the name and what follows it is ignored: "[ a ] x" gives "a".
  const std::size_t close = text.find(']');
  if (!text.starts_with('[') || close == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(1, close - 1));
}

// A key's hash is told apart by its section's number.
std::uint32_t KeyHash(std::uint32_t section, std::string_view key) {
  // Hashing an empty text yields the plain starting value, which the section's number then alters,
  // so the same key gets a different hash in each section.
  return FoldedHash(key, FoldedHash({}) ^ (section * 0x9E3779B1u));
}

bool IsComment(std::string_view text) { return text.starts_with(';') || text.starts_with('#'); }

// The key of a "key=value" line; empty for a comment or a line without a key.
std::string_view KeyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || IsComment(Trim(line))) return {};
  return Trim(line.substr(0, equals));
}

}  // namespace

void CIniText::Parse(std::string_view data) {
  // Offsets are 32-bit and kNone is reserved, so at most 4294967294 bytes are kept.
  if (data.size() >= kNone) data = data.substr(0, kNone - 1);
  m_read.assign(data);
  m_written.clear();
  m_lines.clear();
  m_sectionList.clear();
  m_sections.Clear();
  m_keys.Clear();
  m_lines.reserve(std::count(data.begin(), data.end(), '\n') + 1);
  // A line's end is kept as it was: only LF ends a line, a CR before it joins it.
  std::size_t crlf = 0;
  std::size_t lf = 0;
  // A final LF opens no further line: "a\n" is one line, "a\nb" is two, the second with
  // End::kNone.
  for (std::size_t start = 0; start < m_read.size();) {
    const std::size_t feed = m_read.find('\n', start);
    const std::size_t stop = feed == std::string::npos ? m_read.size() : feed;
    Line line{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(stop - start)};
    if (feed != std::string::npos) {
      // Testing stop > start keeps an LF at the very beginning from reading before the text.
      const bool withCr = stop > start && m_read[stop - 1] == '\r';
      line.size -= withCr ? 1 : 0;
      line.end = withCr ? End::kCrLf : End::kLf;
      ++(withCr ? crlf : lf);
    }
    if (!m_lines.empty()) m_lines.back().next = static_cast<LineId>(m_lines.size());
    m_lines.push_back(line);
    start = stop + 1;
  }
  m_first = m_lines.empty() ? kNone : 0;
  m_newLine = crlf > 0 && crlf >= lf ? End::kCrLf : End::kLf;
  bool first = false;
  // Runs in file order, since Index takes a line's section from the line before it.
  for (LineId line = 0; line < m_lines.size(); ++line) Index(line, first);
}

std::string_view CIniText::Text(const Line& line) const {
  if (line.set) return m_written[line.start];
  return std::string_view(m_read).substr(line.start, line.size);
}

std::string_view CIniText::SectionNameOf(std::uint32_t section) const {
  const Section& entry = m_sectionList[section];
  const std::string_view header = Text(m_lines[entry.header]);
  // A header made by Set is not parsed again: for the name "a]b" its line "[a]b]" would give "a".
  return entry.added ? header.substr(1, header.size() - 2) : *SectionName(header);
}

std::optional<std::uint32_t> CIniText::FindSection(std::string_view name) const {
  return m_sections.Find(FoldedHash(name), [&](std::uint32_t section) {
    return EqualFolded(SectionNameOf(section), name);
  });
}

std::optional<CIniText::LineId> CIniText::FindKey(std::uint32_t section,
                                                  std::string_view key) const {
  return m_keys.Find(KeyHash(section, key), [&](LineId line) {
    return m_lines[line].section == section && EqualFolded(KeyOf(Text(m_lines[line])), key);
  });
}

std::uint32_t CIniText::AddSection(LineId header, bool added) {
  const auto section = static_cast<std::uint32_t>(m_sectionList.size());
  // With `last` at the header, the first key of an empty section goes right below it.
  m_sectionList.push_back({header, header, added});
  m_sections.Insert(FoldedHash(SectionNameOf(section)), section);
  return section;
}

void CIniText::Index(LineId id, bool& first) {
  Line& line = m_lines[id];
  const std::uint32_t previous = id == 0 ? kNone : m_lines[id - 1].section;
  if (const auto name = SectionName(Text(line))) {
    const auto found = FindSection(*name);
    // A repeated header joins the existing section's id but clears `first`, so its keys can be
    // found while `last` stays in the first part, where new keys go.
    first = !found;
    line.section = found ? *found : AddSection(id, false);
    return;
  }
  line.section = previous;
  const std::string_view key = KeyOf(Text(line));
  if (previous == kNone || key.empty()) return;
  // For a repeated key the earlier line stays the indexed one.
  if (!FindKey(previous, key)) m_keys.Insert(KeyHash(previous, key), id);
  if (first) m_sectionList[previous].last = id;
}

std::optional<std::string> CIniText::Get(const std::string& section, const std::string& key) const {
  const auto part = FindSection(section);
  const auto line = part ? FindKey(*part, key) : std::nullopt;
  if (!line) return std::nullopt;
  const std::string_view text = Text(m_lines[*line]);
  // Cut at the first '=': "a=b=c" gives "b=c".
  return std::string(Trim(text.substr(text.find('=') + 1)));
}

CIniText::LineId CIniText::Insert(LineId after, std::string text, std::uint32_t section) {
  const auto id = static_cast<LineId>(m_lines.size());
  Line line{static_cast<std::uint32_t>(m_written.size()), 0, kNone, section, m_newLine, true};
  m_written.push_back(std::move(text));
  if (after == kNone) {
    line.next = m_first;
    m_first = id;
  } else {
    // The line before a new one needs an end, the last line of the file may have none.
    Line& before = m_lines[after];
    if (before.end == End::kNone) before.end = m_newLine;
    line.next = before.next;
    before.next = id;
  }
  // Appended only now: growing m_lines may invalidate `before`.
  m_lines.push_back(line);
  return id;
}

bool CIniText::Set(const std::string& section, const std::string& key, const std::string& value) {
  if (value.find_first_of("\r\n") != std::string::npos) return false;
  std::optional<std::uint32_t> part = FindSection(section);
  if (!part) {
    // The chain is walked because the end of m_lines is the newest line, not necessarily the
    // file's last.
    LineId last = m_first;
    while (last != kNone && m_lines[last].next != kNone) last = m_lines[last].next;
    const std::uint32_t outside = last == kNone ? kNone : m_lines[last].section;
    // One blank line between sections.
    if (last != kNone && !Trim(Text(m_lines[last])).empty()) last = Insert(last, "", outside);
    // The header's section is filled in below, since AddSection must first read the name from this
    // line.
    const LineId header = Insert(last, "[" + section + "]", kNone);
    part = AddSection(header, true);
    m_lines[header].section = *part;
  }
  const std::optional<LineId> found = FindKey(*part, key);
  if (!found) {
    Section& entry = m_sectionList[*part];
    entry.last = Insert(entry.last, key + "=" + value, *part);
    m_keys.Insert(KeyHash(*part, key), entry.last);
    return true;
  }
  Line& line = m_lines[*found];
  const std::string_view text = Text(line);
  const std::size_t equals = text.find('=');
  if (Trim(text.substr(equals + 1)) == value) return false;
  // Copied before m_written changes, as `text` may view a string in it. The part up to '=' is
  // kept: "Key = 1" set to 2 becomes "Key =2".
  std::string changed(text.substr(0, equals + 1));
  changed += value;
  if (line.set) {
    m_written[line.start] = std::move(changed);
  } else {
    // Only the bytes move to m_written; the line's id, place in the chain, line end and key index
    // entry still hold.
    line.start = static_cast<std::uint32_t>(m_written.size());
    m_written.push_back(std::move(changed));
    line.set = true;
  }
  return true;
}

std::string_view CIniText::EndText(End end) {
  return end == End::kCrLf ? "\r\n" : end == End::kLf ? "\n" : "";
}

std::string CIniText::Serialize() const {
  std::size_t size = 0;
  for (LineId id = m_first; id != kNone; id = m_lines[id].next) {
    size += Text(m_lines[id]).size() + EndText(m_lines[id].end).size();
  }
  std::string out;
  out.reserve(size);
  for (LineId id = m_first; id != kNone; id = m_lines[id].next) {
    (out += Text(m_lines[id])) += EndText(m_lines[id].end);
  }
  return out;
}

bool CIniText::HasForeignLines() const {
  for (const Line& line : m_lines) {
    // A line read from the file stops counting once Set has changed it, and blank lines do not
    // count.
    if (!line.set && !Trim(Text(line)).empty()) return true;
  }
  return false;
}

int ProfileTextToInt(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  long long value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    value = value * 10 + (text[pos] - '0');
    // One past INT_MAX is let through so that "-2147483648" is exact. Stopping at anything larger
    // keeps the long long from overflowing, and the clamps below give the limit: "9999999999" ends
    // as INT_MAX.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  value = negative ? -value : value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
