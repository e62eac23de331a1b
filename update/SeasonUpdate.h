// SPDX-License-Identifier: GPL-3.0-or-later
// An update of a season from newer copies of the record's competition files: converted
// by the converter's rules and checks into the season's match files, compared with the
// files read today, and written whole into the user's folder of updated records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "season/SeasonKey.h"

// A record file is at most a few megabytes; an update fetches a season's few files.
inline constexpr std::uintmax_t kMaxRecordFileBytes = 16 * 1024 * 1024;
inline constexpr std::uintmax_t kMaxUpdateBytes = 64 * 1024 * 1024;

// A record file as fetched or picked by the user: its name in the record
// ("26-27_allmatch_result-J1.csv") and its bytes.
struct RecordFile {
  std::string name;
  std::string bytes;
};

// The record's competition files of the season, in menu order; none for a season the
// converter does not write.
std::vector<std::string> RecordFilesOf(const SeasonKey& key);

struct UpdateCounts {
  int resultsAdded = 0;     // a match played that was not before
  int resultsChanged = 0;   // a result other than before, or taken back
  int fixturesChanged = 0;  // a match not played yet moved (day, kick-off, ground)
  bool operator==(const UpdateCounts&) const = default;
};

// A data file of the season, named as in Data/, with its bytes.
struct SeasonFileBytes {
  std::string name;
  std::string bytes;
};

struct SeasonUpdate {
  SeasonKey key;
  std::vector<SeasonFileBytes> files;  // every file of the season, updated or as read
  UpdateCounts counts;
};

// The season `key` as read today from `currentFolder` (its Data folder), with the match
// files of the competitions whose record files are among `records` converted anew; the
// clubs are those of the season's team files. Throws std::runtime_error saying why,
// before anything is written: a record file of another season or over
// kMaxRecordFileBytes, records over kMaxUpdateBytes together, a file that fails a check
// of the converter, a season file that cannot be read.
SeasonUpdate PrepareSeasonUpdate(const std::string& currentFolder, const SeasonKey& key,
                                 const std::vector<RecordFile>& records);

// What changed, as the program says it: "12 試合の結果を追加しました".
std::string UpdateMessage(const UpdateCounts& counts);

// Writes every file of the update into `folder` (made when missing), each atomically and
// none renamed into place before all are on disk, so a failure leaves the old files.
// Throws std::runtime_error naming the file and the reason.
void WriteSeasonUpdate(const std::string& folder, const SeasonUpdate& update);
