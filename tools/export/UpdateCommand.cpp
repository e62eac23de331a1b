// SPDX-License-Identifier: GPL-3.0-or-later
// update [FILE...]: the season the record files belong to updated from them, written
// into the user's folder of updated records, and what changed printed. Without FILE:
// the record files of the season being played, each with the address the program
// fetches it from (this tool links no network library).
#include <optional>
#include <string>
#include <vector>

#include "season/DataFolder.h"
#include "settings/ProfileSettings.h"
#include "settings/StartFolders.h"
#include "tools/export/ExportCommand.h"
#include "update/PlayedSeason.h"
#include "update/RecordFiles.h"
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

int RunUpdate(CommandContext& ctx) {
  if (ctx.args.empty()) return PrintAddresses(ctx);
  try {
    const std::vector<RecordFile> files = ReadRecordFiles(ctx.args);
    const std::optional<SeasonKey> key = SeasonOfRecordFiles(ctx.seasons, files);
    if (!key) {
      ctx.err << "the files are not the record files of one season the base folder holds\n";
      return kExitUsage;
    }
    std::string updates = UpdatedRecordsFolder();
    if (updates.empty()) updates = FindStartFolders(CurrentPlaces()).updates;
    const CSeasonData* store = ctx.StoreOf(*key, {});
    const UpdateCounts counts = UpdateSeasonFromRecords(store->GetBaseDir(), updates, *key, files);
    ctx.out << key->Label() << '\t' << UpdateMessage(counts) << '\n';
  } catch (const std::runtime_error& error) {
    ctx.err << "kelvora-export: " << error.what() << "\n";
    return kExitUnreadable;
  }
  return kExitOk;
}

const bool kRegistered = RegisterExportCommand({"update", "[FILE...]", 0, SIZE_MAX, RunUpdate});

}  // namespace
