// SPDX-License-Identifier: GPL-3.0-or-later
// The ";"-terminated fields of a data line and their number reading.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Fills `fields` with the fields of `line`: every field is followed by ";"; text after
// the last ";" is discarded. The caller keeps `fields` across lines to reuse its room.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields);

// Reads like C atoi: leading white space, an optional sign, the digits up to the
// first other byte; no digits give 0. Values beyond int32 saturate at its limits.
int32_t ParseInt32(std::string_view field);

// Where a field of a line goes in a record: a number member or a text member.
template <typename Record>
using FieldTarget = std::variant<int32_t Record::*, std::string Record::*>;

// Field k goes to targets[k], for as many fields as both have; returns that number.
template <typename Record, std::size_t N>
std::size_t FillFields(Record& record, const FieldTarget<Record> (&targets)[N],
                       const std::vector<std::string_view>& fields) {
  const std::size_t count = std::min(fields.size(), N);
  for (std::size_t k = 0; k < count; ++k) {
    if (const auto* number = std::get_if<int32_t Record::*>(&targets[k])) {
      record.** number = ParseInt32(fields[k]);
    } else {
      record.*std::get<std::string Record::*>(targets[k]) = fields[k];
    }
  }
  return count;
}
