// SPDX-License-Identifier: GPL-3.0-or-later
// Record files the user picked, read within the update's limits, and the season they
// are of; and the whole update of a season from record files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "season/SeasonCatalog.h"
#include "update/SeasonUpdate.h"

// Each file by its name in the record (the path's last part). Throws
// std::runtime_error naming a file that cannot be read or is over kMaxRecordFileBytes,
// or when they are over kMaxUpdateBytes together.
std::vector<RecordFile> ReadRecordFiles(const std::vector<std::string>& paths);

// The season of `catalog` whose record files all of `files` are; none when they are of
// no one season.
std::optional<SeasonKey> SeasonOfRecordFiles(const SeasonCatalog& catalog,
                                             const std::vector<RecordFile>& files);

// Updates `key` from `files`: the season as read today from `baseDir`
// (SeasonDataFolder), written into `updatesFolder`. Throws std::runtime_error saying why,
// with nothing changed.
UpdateCounts UpdateSeasonFromRecords(const std::string& baseDir, const std::string& updatesFolder,
                                     const SeasonKey& key, const std::vector<RecordFile>& files);
