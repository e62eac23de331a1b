// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/MatchChanges.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "season/LineReader.h"

namespace {

using Fields = std::vector<std::string>;

// Match line fields: 0, 1, 3, 4 the day and kick-off, 7 the ground, 13-14 the goals, 15
// the minutes (0 until played), 17-18 a shoot-out's score on the long lines.
constexpr std::size_t kFixtureFields[] = {0, 1, 3, 4, 7};
// A match already played counts as a changed result when one of these differs, the minutes
// included, so a line set back from 90 minutes to 0 is a changed result too.
constexpr std::size_t kResultFields[] = {13, 14, 15, 17, 18};
constexpr std::size_t kMinutesField = 15;

// Cuts a line at each ';' after dropping its line ending. An empty field in the middle is kept,
// but one after a closing ';' is not: "a;;b;" gives "a", "" and "b".
Fields Split(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  Fields fields;
  for (std::size_t from = 0; from < line.size();) {
    // Without another ';' find gives npos, which min turns into the line's end; from then passes
    // the size and the loop stops.
    const std::size_t end = std::min(line.find(';', from), line.size());
    fields.emplace_back(line.substr(from, end - from));
    from = end + 1;
  }
  return fields;
}

// A column past the end reads as empty, so a short line equals a long one whose shoot-out fields
// are empty.
std::string_view FieldAt(const Fields& fields, std::size_t k) {
  return k < fields.size() ? std::string_view(fields[k]) : std::string_view();
}

bool Played(const Fields& fields) {
  const std::string_view minutes = FieldAt(fields, kMinutesField);
  return !minutes.empty() && minutes != "0";
}

bool SameAt(const Fields& a, const Fields& b, const auto& columns) {
  return std::ranges::all_of(columns,
                             [&](std::size_t k) { return FieldAt(a, k) == FieldAt(b, k); });
}

// The match lines of a file by round and clubs ("3|home|away").
std::map<std::string, Fields> ReadMatchLines(const std::string& bytes) {
  std::map<std::string, Fields> lines;
  std::string round;
  bool header = false;
  // The block callback only raises the flag; the next line delivered is then taken as the block's
  // heading, whose field 2 is the round for the match lines after it.
  ForEachBlockLine(
      SplitPieces(bytes), SIZE_MAX, [&](std::size_t) { header = true; },
      [&](std::string_view line) {
        Fields fields = Split(line);
        if (header) {
          round = std::string(FieldAt(fields, 2));
          header = false;
          return;
        }
        const std::string key =
            round + "|" + std::string(FieldAt(fields, 5)) + "|" + std::string(FieldAt(fields, 6));
        // Should a round hold the same pairing twice, the later line replaces the earlier.
        lines[key] = std::move(fields);
      });
  return lines;
}

}  // namespace

void AddMatchChanges(const std::string& oldBytes, const std::string& newBytes,
                     UpdateCounts& counts) {
  const std::map<std::string, Fields> before = ReadMatchLines(oldBytes);
  for (const auto& [key, now] : ReadMatchLines(newBytes)) {
    const auto found = before.find(key);
    const bool wasPlayed = found != before.end() && Played(found->second);
    // Each match counts once, under the first case that fits: one newly played on a moved date is
    // only an added result. wasPlayed implies that found is valid, and the last case tests for
    // end() before it reads the old line.
    if (Played(now) && !wasPlayed) {
      ++counts.resultsAdded;
    } else if (wasPlayed && !SameAt(found->second, now, kResultFields)) {
      ++counts.resultsChanged;
    } else if (found == before.end() || !SameAt(found->second, now, kFixtureFields)) {
      ++counts.fixturesChanged;
    }
  }
}
