// SPDX-License-Identifier: GPL-3.0-or-later
// Newer copies of the record for the update tests: the shipped 2026/27 competition file
// with results written into some of its fixtures, and a base folder holding the
// shipped 2026/27 season files.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace recordcopy {

inline const char kJ1File[] = "26-27_allmatch_result-J1.csv";
inline const char kJ2File[] = "26-27_allmatch_result-J2.csv";

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped copy of a record file.
inline std::string ShippedRecord(const std::string& name) {
  return ReadText(std::filesystem::path(KELVORA_SOURCE_DIR) / "tools/seasongen/facts/all-seasons" /
                  name);
}

inline std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

inline std::string Join(const std::vector<std::string>& parts, char separator) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : std::string(1, separator)) + part;
  return text;
}

// Columns of the 2026/27 competition files.
enum Column { kDate = 1, kHomeGoal = 7, kAwayGoal = 8, kStatus = 10 };

// `csv` with row `row` (0-based, after the header) changed by `change`.
template <typename Change>
std::string WithRow(const std::string& csv, int row, Change change) {
  std::vector<std::string> lines = Split(csv, '\n');
  std::vector<std::string> fields = Split(lines.at(row + 1), ',');
  fields.resize(13);
  change(fields);
  lines[row + 1] = Join(fields, ',');
  return Join(lines, '\n') + "\n";
}

// `csv` with the first `count` fixtures played, home wins 2-1.
inline std::string WithResults(std::string csv, int count, const char* home = "2",
                               const char* away = "1") {
  for (int row = 0; row < count; ++row) {
    csv = WithRow(csv, row, [&](std::vector<std::string>& fields) {
      fields[kHomeGoal] = home;
      fields[kAwayGoal] = away;
      fields[kStatus] = "試合終了";
    });
  }
  return csv;
}

// A base folder with the shipped 2026/27 season files in its Data/.
class SeasonBase : public TempDir {
 public:
  SeasonBase() {
    const std::filesystem::path data = std::filesystem::path(Path()) / "Data";
    std::filesystem::create_directories(data);
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KELVORA_SOURCE_DIR) / "Data")) {
      if (entry.path().filename().string().starts_with("2026-27")) {
        std::filesystem::copy_file(entry.path(), data / entry.path().filename());
      }
    }
  }
  std::string DataFolder() const { return Path() + "/Data"; }
  std::string UpdatesFolder() const { return Path() + "/updates/Data"; }
};

}  // namespace recordcopy
