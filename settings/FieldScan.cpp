// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FieldScan.h"

#include <charconv>
#include <limits>

namespace {
// Converts the fields of one text in turn, with m_pos as the shared place of the next unread byte.
// Number and Word skip blanks first and move past a field only once it is accepted, so a failed
// call leaves m_pos where the field begins; Literal skips nothing. Int and Unsigned are Number
// with bounds taken from their type.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

void FieldScanner::SkipBlanks() {
  while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) ++m_pos;
}

bool FieldScanner::Number(long long& value, long long min, long long max) {
  SkipBlanks();
  std::size_t pos = m_pos;
  bool negative = false;
  if (pos < m_text.size() && (m_text[pos] == '+' || m_text[pos] == '-')) {
    negative = m_text[pos] == '-';
    ++pos;
  }
  unsigned long long magnitude = 0;
  const char* begin = m_text.data() + pos;
  const char* end = m_text.data() + m_text.size();
  // The sign is taken above because from_chars reads none for an unsigned type; "+-5" therefore
  // fails here.
  const auto [next, error] = std::from_chars(begin, end, magnitude);
  if (error != std::errc() || next == begin) return false;
  // Keeps the negation below from overflowing.
  if (magnitude > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
    return false;
  const long long signedValue =
      negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  if (signedValue < min || signedValue > max) return false;
  value = signedValue;
  m_pos = static_cast<std::size_t>(next - m_text.data());
  return true;
}

bool FieldScanner::Int(int& value) {
  long long number = 0;
  if (!Number(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
    return false;
  }
  value = static_cast<int>(number);
  return true;
}

bool FieldScanner::Unsigned(unsigned& value) {
  long long number = 0;
  constexpr long long kMax = std::numeric_limits<unsigned>::max();
  if (!Number(number, -kMax, kMax)) return false;
  // The cast wraps a negative number: with 32 bits "-1" gives 4294967295.
  value = static_cast<unsigned>(number);
  return true;
}

bool FieldScanner::Literal(char c) {
  if (m_pos >= m_text.size() || m_text[m_pos] != c) return false;
  ++m_pos;
  return true;
}

bool FieldScanner::Word(std::string& value, std::size_t maxBytes) {
  SkipBlanks();
  std::size_t end = m_pos;
  while (end < m_text.size() && !IsBlank(m_text[end])) ++end;
  if (end == m_pos || end - m_pos > maxBytes) return false;
  value.assign(m_text.substr(m_pos, end - m_pos));
  m_pos = end;
  return true;
}
