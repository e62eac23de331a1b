// SPDX-License-Identifier: GPL-3.0-or-later
// zones and overview: each table's place zones as of the date, and the season's story.
#include <string>

#include "season/AnnualTable.h"
#include "season/PointsRace.h"
#include "season/SeasonOverview.h"
#include "season/ZoneMarks.h"
#include "text/Utf8.h"
#include "tools/export/ExportCommand.h"
#include "tools/export/ScopeArgs.h"
#include "tools/export/Tsv.h"

namespace {

// The year table's zone: its champion, else the first zone it is certain of.
std::string YearZone(const AnnualRow& row) {
  // The order of the tests decides when a row has several marks: kChampion hides the other two,
  // and kReplacement hides kRelegated.
  if (row.marks & kChampion) return "年間王者";
  if (row.marks & kReplacement) return "入替戦";
  if (row.marks & kRelegated) return "降格";
  return "";
}

int RunZones(CommandContext& ctx) {
  const std::optional<int> scope = ScopeArg(ctx, ctx.args[0]);
  if (!scope) return kExitUsage;
  const CSeasonData* store = ScopeStore(ctx, *scope);
  if (!store) return kExitUnreadable;
  WriteTsvHeader(ctx.out, {"rank", "name", "zone"});
  // The year table has rows of its own with the marks already on them, so it is printed here and
  // returns before the path by competition.
  if (*scope == kScopeYear) {
    for (const AnnualRow& row : AnnualStandings(*store)) {
      TsvRow()
          .Number(row.total.rank)
          .Text(row.total.name)
          .Text(Utf8ToCp932(YearZone(row)))
          .WriteTo(ctx.out);
    }
    return kExitOk;
  }
  const ScopeMatches matches = MatchesOf(*store, *scope);
  // Asking for the state after matches.rounds takes in the last round too.
  const RaceState now = RaceStateAfter(matches, matches.rounds);
  const std::vector<std::vector<ZoneKind>> zones = ClubZones(*store, *scope);
  // bestFirst gives the printing order as club indexes; the same k picks the club in table.rows
  // and in zones.
  for (int k : now.table.bestFirst) {
    // Only the first zone is shown, and a club without one gets an empty cell. The label goes to
    // CP932 because Text() converts back from it.
    const std::string zone = zones[k].empty() ? "" : ZoneKindLabel(zones[k].front());
    TsvRow()
        .Number(now.table.rows[k].rank)
        .Text(now.table.rows[k].name)
        .Text(Utf8ToCp932(zone))
        .WriteTo(ctx.out);
  }
  return kExitOk;
}

int RunOverview(CommandContext& ctx) {
  const CSeasonData* store = ctx.LeagueStore();
  if (!store) return kExitUnreadable;
  WriteTsvHeader(ctx.out, {"item", "scope", "club", "detail"});
  for (const OverviewLine& line : SeasonOverview(*store)) {
    TsvRow().Text(line.item).Text(line.scope).Text(line.club).Text(line.detail).WriteTo(ctx.out);
  }
  return kExitOk;
}

// Initializing the array is what registers the commands. The two numbers are the fewest and most
// arguments, so RunZones can count on args[0].
const bool kRegistered[] = {RegisterExportCommand({"overview", "", 0, 0, RunOverview}),
                            RegisterExportCommand({"zones", "COMP", 1, 1, RunZones})};

}  // namespace
