// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/DataFolder.h"

#include <filesystem>

namespace {

// Chooses the folder for a season's files. The updated records' folder, kept here for the whole
// program, is searched anew on each SeasonDataFolder call, so files added later are noticed.
std::string g_updatedRecords;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool HoldsSeasonFile(const std::string& folder, std::string_view seasonPrefix) {
  std::error_code error;
  // With the error code overloads, a folder that is missing or can't be listed ends the loop and
  // counts as holding nothing.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The size test comes first so that the byte after the prefix exists when it is read.
    if (name.size() > seasonPrefix.size() && name.starts_with(seasonPrefix) &&
        IsLetter(name[seasonPrefix.size()]) && it->is_regular_file(error)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void SetUpdatedRecordsFolder(std::string folder) { g_updatedRecords = std::move(folder); }

const std::string& UpdatedRecordsFolder() { return g_updatedRecords; }

std::string SeasonDataFolder(const std::string& baseDir, std::string_view seasonPrefix) {
  if (!g_updatedRecords.empty() && HoldsSeasonFile(g_updatedRecords, seasonPrefix)) {
    return g_updatedRecords;
  }
  return baseDir + "/Data";
}
