// SPDX-License-Identifier: GPL-3.0-or-later
// update [FILE...]: the season the record files belong to updated from them, written
// into the user's folder of updated records, and what changed printed. Without FILE:
// the record files of the season being played, each with the address the program
// fetches it from (this tool links no network library).
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/RegularFile.h"
#include "season/DataFolder.h"
#include "settings/ProfileSettings.h"
#include "settings/StartFolders.h"
#include "tools/export/ExportCommand.h"
#include "update/PlayedSeason.h"
#include "update/SeasonUpdate.h"
#include "update/UpdateAddress.h"

namespace {

int PrintAddresses(CommandContext& ctx) {
  const std::optional<SeasonKey> played = SeasonBeingPlayed(ctx.seasons, Platform().Today());
  if (!played) {
    ctx.err << "no season is being played\n";
    return kExitUsage;
  }
  CProfileSettings settings;
  settings.InitProfilePath(FindStartFolders(CurrentPlaces()));
  const std::string url =
      settings.GetProfileString(kUpdateSection, kUpdateUrlKey, kDefaultRecordUrl);
  for (const std::string& file : RecordFilesOf(*played)) {
    ctx.out << file << '\t' << RecordAddress(url, file) << '\n';
  }
  return kExitOk;
}

// The season whose record files `names` are; none when they are of several or none.
std::optional<SeasonKey> SeasonOfRecords(const SeasonCatalog& seasons,
                                         const std::vector<RecordFile>& files) {
  for (const SeasonDescription& season : seasons.Seasons()) {
    const std::vector<std::string> names = RecordFilesOf(season.key);
    const bool all = std::ranges::all_of(files, [&](const RecordFile& file) {
      return std::ranges::find(names, file.name) != names.end();
    });
    if (all) return season.key;
  }
  return std::nullopt;
}

bool ReadRecords(CommandContext& ctx, std::vector<RecordFile>& files) {
  for (const std::string& path : ctx.args) {
    RecordFile& file = files.emplace_back();
    file.name = std::filesystem::path(path).filename().string();
    const RegularFileRead read = ReadRegularFile(path, file.bytes, kMaxRecordFileBytes);
    if (read.error == EFBIG) {
      ctx.err << path << ": over 16 MiB, not a record file\n";
      return false;
    }
    if (read.error != 0) {
      ctx.err << path << ": " << std::strerror(read.error) << "\n";
      return false;
    }
  }
  return true;
}

int RunUpdate(CommandContext& ctx) {
  if (ctx.args.empty()) return PrintAddresses(ctx);
  std::vector<RecordFile> files;
  if (!ReadRecords(ctx, files)) return kExitUnreadable;
  const std::optional<SeasonKey> key = SeasonOfRecords(ctx.seasons, files);
  if (!key) {
    ctx.err << "the files are not the record files of one season the base folder holds\n";
    return kExitUsage;
  }
  const CSeasonData* store = ctx.StoreOf(*key, {});
  std::string updates = UpdatedRecordsFolder();
  if (updates.empty()) updates = FindStartFolders(CurrentPlaces()).updates;
  try {
    const SeasonUpdate update =
        PrepareSeasonUpdate(SeasonDataFolder(store->GetBaseDir(), key->Stem()), *key, files);
    WriteSeasonUpdate(updates, update);
    ctx.out << key->Label() << '\t' << UpdateMessage(update.counts) << '\n';
  } catch (const std::runtime_error& error) {
    ctx.err << "kelvora-export: " << error.what() << "\n";
    return kExitUnreadable;
  }
  return kExitOk;
}

const bool kRegistered = RegisterExportCommand({"update", "[FILE...]", 0, SIZE_MAX, RunUpdate});

}  // namespace
