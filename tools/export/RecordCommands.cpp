// SPDX-License-Identifier: GPL-3.0-or-later
// cups, grid, club and attendance: the season-record views' tables, as the windows
// show them.
#include <optional>

#include "text/ShiftJis.h"
#include "tools/export/ExportCommand.h"
#include "tools/export/Tsv.h"
#include "views/RecordText.h"
#include "views/SeasonTables.h"

namespace {

// Prints the tables of the season-record views by building the same table objects and writing them
// out as tab-separated text, so columns and rows are decided by those tables and not here. Each
// command first obtains a store with the files it needs, and returns kExitUnreadable without
// output if one is missing. The club command looks its name up in the loaded store, the grid
// command checks its competition before loading.
int RunCups(CommandContext& ctx) {
  const CSeasonData* store = ctx.Store({{DataFile::kCup}});
  if (!store) return kExitUnreadable;
  WriteTableTsv(ctx.out, *MakeCupTable(store));
  return kExitOk;
}

int RunGrid(CommandContext& ctx) {
  const std::optional<int> comp = ParseCompetition(ctx.Season(), ctx.args[0]);
  if (!comp) {
    ctx.err << "unknown competition \"" << ctx.args[0] << "\"\n";
    return kExitUsage;
  }
  const CSeasonData* store = ctx.CompetitionStore(*comp);
  if (!store) return kExitUnreadable;
  WriteTableTsv(ctx.out, *MakeGridTable(store, *comp));
  return kExitOk;
}

// The club of the store named `name` (Shift-JIS), or else the one its find-bar folding
// names ("F東京" for Ｆ東京).
std::optional<std::string> FindClub(const CSeasonData& store, const std::string& name) {
  const std::vector<ClubChoice> clubs = ClubChoices(store);
  for (const ClubChoice& club : clubs) {
    // Exact names are tried over the whole list first; in a single pass, an earlier club that
    // merely folds to the same text could win over the exact one.
    if (club.name == name) return club.name;
  }
  const std::string folded = sjis::FoldForFind(name);
  for (const ClubChoice& club : clubs) {
    if (sjis::FoldForFind(club.name) == folded) return club.name;
  }
  return std::nullopt;
}

int RunClub(CommandContext& ctx) {
  const CSeasonData* store = ctx.LeagueStore();
  if (!store) return kExitUnreadable;
  // Club names in the store are Shift-JIS, so the argument is converted before the comparison; the
  // message below uses the typed text.
  const std::optional<std::string> club = FindClub(*store, Sjis(ctx.args[0]));
  if (!club) {
    ctx.err << "no club is named \"" << ctx.args[0] << "\"\n";
    return kExitUsage;
  }
  WriteTableTsv(ctx.out, *MakeClubSeasonTable(store, *club));
  return kExitOk;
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
