// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/RecordFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/RegularFile.h"
#include "season/DataFolder.h"

// Carries record files from disk to a season's update. ReadRecordFiles loads them under their bare
// names, SeasonOfRecordFiles finds the season by those names alone, and UpdateSeasonFromRecords
// prepares the update and writes it.
std::vector<RecordFile> ReadRecordFiles(const std::vector<std::string>& paths) {
  std::vector<RecordFile> files;
  std::uintmax_t total = 0;
  for (const std::string& path : paths) {
    RecordFile& file = files.emplace_back();
    file.name = std::filesystem::path(path).filename().string();
    const RegularFileRead read = ReadRegularFile(path, file.bytes, kMaxRecordFileBytes);
    if (read.error == EFBIG) throw std::runtime_error(path + " が 16 MiB を超えています");
    if (read.error != 0) throw std::runtime_error(path + ": " + std::strerror(read.error));
    total += file.bytes.size();
    if (total > kMaxUpdateBytes) {
      throw std::runtime_error("記録のファイルが合わせて 64 MiB を超えています");
    }
  }
  return files;
}

std::optional<SeasonKey> SeasonOfRecordFiles(const SeasonCatalog& catalog,
                                             const std::vector<RecordFile>& files) {
  // all_of is true for an empty list, so without this the first season would match no files at
  // all.
  if (files.empty()) return std::nullopt;
  for (const SeasonDescription& season : catalog.Seasons()) {
    const std::vector<std::string> names = RecordFilesOf(season.key);
    const bool all = std::ranges::all_of(files, [&](const RecordFile& file) {
      return std::ranges::find(names, file.name) != names.end();
    });
    // One file foreign to a season rules it out; if several seasons fit, the first in catalog
    // order wins.
    if (all) return season.key;
  }
  return std::nullopt;
}

UpdateCounts UpdateSeasonFromRecords(const std::string& baseDir, const std::string& updatesFolder,
                                     const SeasonKey& key, const std::vector<RecordFile>& files) {
  // The update is complete in memory before anything is written, so an exception while preparing
  // it never reaches WriteSeasonUpdate.
  const SeasonUpdate update =
      PrepareSeasonUpdate(SeasonDataFolder(baseDir, key.Stem()), key, files);
  WriteSeasonUpdate(updatesFolder, update);
  return update.counts;
}
