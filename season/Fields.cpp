// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Fields.h"

#include <limits>

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  // Fields are short: a plain loop beats a library search per field.
  std::size_t start = 0;
  for (std::size_t end = 0; end < line.size(); ++end) {
    if (line[end] != ';') continue;
    fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
}

namespace {
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

int32_t ParseInt32(std::string_view field) {
  std::size_t pos = 0;
  while (pos < field.size() && IsCSpace(field[pos])) ++pos;
  bool negative = false;
  if (pos < field.size() && (field[pos] == '+' || field[pos] == '-')) {
    negative = field[pos] == '-';
    ++pos;
  }
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (; pos < field.size() && field[pos] >= '0' && field[pos] <= '9'; ++pos) {
    magnitude = magnitude * 10 + (field[pos] - '0');
    if (magnitude > kLimit) magnitude = kLimit;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}
