// SPDX-License-Identifier: GPL-3.0-or-later
// cups, grid, club and attendance: the season-record views' tables, as the windows
// show them.
#include "tools/export/ExportCommand.h"
#include "tools/export/Tsv.h"
#include "views/RecordText.h"
#include "views/SeasonTables.h"

namespace {

int RunCups(CommandContext& ctx) {
  const CSeasonData* store = ctx.Store({{DataFile::kCup}});
  if (!store) return kExitUnreadable;
  WriteTableTsv(ctx.out, *MakeCupTable(store));
  return kExitOk;
}

int RunGrid(CommandContext& ctx) {
  const std::optional<int> comp = ParseCompetition(ctx.args[0]);
  if (!comp) {
    ctx.err << "unknown competition \"" << ctx.args[0] << "\"\n";
    return kExitUsage;
  }
  const CSeasonData* store = ctx.CompetitionStore(*comp);
  if (!store) return kExitUnreadable;
  WriteTableTsv(ctx.out, *MakeGridTable(store, *comp));
  return kExitOk;
}

int RunClub(CommandContext& ctx) {
  const CSeasonData* store = ctx.LeagueStore();
  if (!store) return kExitUnreadable;
  const std::string name = Sjis(ctx.args[0]);
  for (const ClubChoice& club : ClubChoices(*store)) {
    if (club.name != name) continue;
    WriteTableTsv(ctx.out, *MakeClubSeasonTable(store, name));
    return kExitOk;
  }
  ctx.err << "no club is named \"" << ctx.args[0] << "\"\n";
  return kExitUsage;
}

int RunAttendance(CommandContext& ctx) {
  const CSeasonData* store = ctx.LeagueStore();
  if (!store) return kExitUnreadable;
  WriteTableTsv(ctx.out, *MakeCrowdTable(store));
  return kExitOk;
}

const bool kRegistered[] = {
    RegisterExportCommand({"attendance", "", 0, 0, RunAttendance}),
    RegisterExportCommand({"club", "NAME", 1, 1, RunClub}),
    RegisterExportCommand({"cups", "", 0, 0, RunCups}),
    RegisterExportCommand({"grid", "COMP", 1, 1, RunGrid}),
};

}  // namespace
