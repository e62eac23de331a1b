// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Fields.h"

#include <algorithm>
#include <limits>

// Cuts a data line into fields and reads numbers from them. The fields are views into the line's
// own bytes, so they must not outlive it. "a;;b" gives "a" and an empty field, and drops "b".
void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  // Fields are short: a plain loop beats a library search per field.
  const char* start = line.data();
  const char* const end = start + line.size();
  for (const char* p = start; p != end; ++p) {
    if (*p != ';') continue;
    fields.emplace_back(start, p - start);
    start = p + 1;
  }
}

namespace {
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int32_t ParseInt32(std::string_view field) {
  // Most fields are a few plain digits, which cannot overflow.
  if (!field.empty() && field.size() < 10 && std::all_of(field.begin(), field.end(), IsDigit)) {
    // At most nine digits get here, so the largest value is 999,999,999, which fits.
    int32_t value = 0;
    for (char c : field) value = value * 10 + (c - '0');
    return value;
  }
  std::size_t pos = 0;
  while (pos < field.size() && IsCSpace(field[pos])) ++pos;
  bool negative = false;
  if (pos < field.size() && (field[pos] == '+' || field[pos] == '-')) {
    negative = field[pos] == '-';
    ++pos;
  }
  // One above the int32 maximum, since the negative side reaches one further: -2147483648.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (; pos < field.size() && IsDigit(field[pos]); ++pos) {
    magnitude = magnitude * 10 + (field[pos] - '0');
    // Clamping after every digit keeps the next multiplication by ten far inside int64, however
    // long the digit run is.
    if (magnitude > kLimit) magnitude = kLimit;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  // Only the positive side can still be out of range here; -kLimit is exactly the int32 minimum.
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}
