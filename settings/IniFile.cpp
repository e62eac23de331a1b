// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include <climits>
#include <iterator>

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void AppendLower(std::string& out, std::string_view name) {
  for (char c : name) out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view name) {
  std::string lower;
  lower.reserve(name.size());
  AppendLower(lower, name);
  return lower;
}

std::string KeyName(const std::string& lowerSection, std::string_view key) {
  std::string name;
  name.reserve(lowerSection.size() + 1 + key.size());
  (name += lowerSection) += '=';
  AppendLower(name, key);
  return name;
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view text = Trim(line);
  const std::size_t close = text.find(']');
  if (!text.starts_with('[') || close == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(1, close - 1));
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
  m_lines.clear();
  m_sections.clear();
  m_keys.clear();
  // A line's end is kept as it was: only LF ends a line, a CR before it joins it.
  std::size_t crlf = 0;
  std::size_t lf = 0;
  while (!data.empty()) {
    const std::size_t feed = data.find('\n');
    std::string_view text = data.substr(0, feed);
    std::string_view end;
    if (feed != std::string_view::npos) {
      const bool withCr = text.ends_with('\r');
      if (withCr) text.remove_suffix(1);
      end = withCr ? "\r\n" : "\n";
      ++(withCr ? crlf : lf);
    }
    m_lines.push_back({std::string(text), end});
    data.remove_prefix(feed == std::string_view::npos ? data.size() : feed + 1);
  }
  m_newLine = crlf > 0 && crlf >= lf ? "\r\n" : "\n";
  // No line adds more than one entry: the indexes never grow while they are made.
  m_sections.reserve(m_lines.size());
  m_keys.reserve(m_lines.size());
  Cursor cursor;
  for (LineIt line = m_lines.begin(); line != m_lines.end(); ++line) Index(line, cursor);
}

void CIniText::Index(LineIt line, Cursor& cursor) {
  if (const auto name = SectionName(line->text)) {
    std::string lower = Lower(*name);
    const auto [found, added] = m_sections.try_emplace(lower, Section{lower, line});
    cursor = {&found->second, added};
    return;
  }
  const std::string_view key = KeyOf(line->text);
  if (!cursor.section || key.empty()) return;
  m_keys.try_emplace(KeyName(cursor.section->name, key), line);
  if (cursor.first) cursor.section->last = line;
}

std::optional<std::string> CIniText::Get(const std::string& section, const std::string& key) const {
  const auto entry = m_keys.find(KeyName(Lower(section), key));
  if (entry == m_keys.end()) return std::nullopt;
  const std::string_view text = entry->second->text;
  return std::string(Trim(text.substr(text.find('=') + 1)));
}

CIniText::LineIt CIniText::Insert(LineIt after, std::string text) {
  // The line before a new one needs an end, the last line of the file may have none.
  if (after != m_lines.end() && after->end.empty()) after->end = m_newLine;
  const LineIt before = after == m_lines.end() ? m_lines.begin() : std::next(after);
  return m_lines.insert(before, {std::move(text), m_newLine, true});
}

bool CIniText::Set(const std::string& section, const std::string& key, const std::string& value) {
  if (value.find_first_of("\r\n") != std::string::npos) return false;
  auto found = m_sections.find(Lower(section));
  if (found == m_sections.end()) {
    LineIt last = m_lines.empty() ? m_lines.end() : std::prev(m_lines.end());
    // One blank line between sections.
    if (last != m_lines.end() && !Trim(last->text).empty()) last = Insert(last, "");
    const LineIt header = Insert(last, "[" + section + "]");
    found = m_sections.try_emplace(Lower(section), Section{Lower(section), header}).first;
  }
  Section& part = found->second;
  const std::string name = KeyName(part.name, key);
  const auto entry = m_keys.find(name);
  if (entry == m_keys.end()) {
    part.last = Insert(part.last, key + "=" + value);
    m_keys.emplace(name, part.last);
    return true;
  }
  std::string& text = entry->second->text;
  const std::size_t equals = text.find('=');
  if (Trim(std::string_view(text).substr(equals + 1)) == value) return false;
  text.replace(equals + 1, std::string::npos, value);
  entry->second->set = true;
  return true;
}

std::string CIniText::Serialize() const {
  std::size_t size = 0;
  for (const Line& line : m_lines) size += line.text.size() + line.end.size();
  std::string out;
  out.reserve(size);
  for (const Line& line : m_lines) (out += line.text) += line.end;
  return out;
}

bool CIniText::HasForeignLines() const {
  for (const Line& line : m_lines) {
    if (!line.set && !Trim(line.text).empty()) return true;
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
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  value = negative ? -value : value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
