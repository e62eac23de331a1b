// SPDX-License-Identifier: GPL-3.0-or-later
// home, away, form and race: the tables fans trade every week, as of the date.
#include <charconv>
#include <string>

#include "season/FormTable.h"
#include "season/HomeAwayTables.h"
#include "season/PointsRace.h"
#include "tools/export/ExportCommand.h"
#include "tools/export/ScopeArgs.h"
#include "tools/export/StandingColumns.h"
#include "tools/export/Tsv.h"

namespace {

// Prints standings-like tables for one scope: home or away matches only, recent form, and the
// points race. Each command turns its arguments into values first, then asks for the store, then
// writes the header and a row per club, so a mistyped argument is reported before any season file
// is needed. Header and cells are written separately and must keep the same order and count.
int RunSide(CommandContext& ctx, TableSide side) {
  const std::optional<int> scope = ScopeArg(ctx, ctx.args[0]);
  if (!scope) return kExitUsage;
  const CSeasonData* store = ScopeStore(ctx, *scope);
  if (!store) return kExitUnreadable;
  WriteTsvHeader(ctx.out, kStandingColumns);
  for (const StandingRow& row : SideStandings(*store, *scope, side)) {
    StandingCells(row).WriteTo(ctx.out);
  }
  return kExitOk;
}

int RunHome(CommandContext& ctx) { return RunSide(ctx, TableSide::kHome); }
int RunAway(CommandContext& ctx) { return RunSide(ctx, TableSide::kAway); }

// The form's length after COMP, the default when none is given; nullopt after saying
// why the text is no length.
std::optional<int> FormLengthArg(CommandContext& ctx) {
  if (ctx.args.size() < 2) return kDefaultFormLength;
  const std::string& text = ctx.args[1];
  int length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  // The whole text has to be a number: "5x" stops before the x and fails the end test, while an
  // empty or overflowing text sets the error.
  if (error == std::errc() && end == text.data() + text.size() && IsFormLength(length)) {
    return length;
  }
  ctx.err << "N \"" << text << "\" is not a number of matches from " << kShortestForm << " to "
          << kLongestForm << "\n";
  return std::nullopt;
}

int RunForm(CommandContext& ctx) {
  const std::optional<int> scope = ScopeArg(ctx, ctx.args[0]);
  if (!scope) return kExitUsage;
  const std::optional<int> length = FormLengthArg(ctx);
  if (!length) return kExitUsage;
  const CSeasonData* store = ScopeStore(ctx, *scope);
  if (!store) return kExitUnreadable;
  // A copy, since the shared column list also serves the home and away tables; "results" goes last
  // because the marks are appended after the standing cells.
  std::vector<std::string_view> columns = kStandingColumns;
  columns.push_back("results");
  WriteTsvHeader(ctx.out, columns);
  for (const FormRow& row : FormTable(*store, *scope, *length)) {
    StandingCells(row.table).Text(FormMarks(row)).WriteTo(ctx.out);
  }
  return kExitOk;
}

int RunRace(CommandContext& ctx) {
  const std::optional<int> scope = ScopeArg(ctx, ctx.args[0]);
  if (!scope) return kExitUsage;
  const CSeasonData* store = ScopeStore(ctx, *scope);
  if (!store) return kExitUnreadable;
  WriteTsvHeader(ctx.out, {"rank", "name", "points", "maxPoints", "clinched", "clinchedRound"});
  for (const RaceRow& row : PointsRace(*store, *scope)) {
    TsvRow line;
    line.Number(row.table.rank).Text(row.table.name).Number(row.table.points).Number(row.maxPoints);
    if (row.clinched) {
      line.Text(ZoneKindName(row.clinched->zone.kind)).Number(row.clinched->round);
    } else {
      // Two empty cells keep the row at six columns when nothing is clinched yet.
      line.Text("").Text("");
    }
    line.WriteTo(ctx.out);
  }
  return kExitOk;
}

// The minimum of one argument matches the handlers, which read ctx.args[0] without looking at the
// count; only the form command checks for a second.
const bool kRegistered[] = {
    RegisterExportCommand({"home", "COMP", 1, 1, RunHome}),
    RegisterExportCommand({"away", "COMP", 1, 1, RunAway}),
    RegisterExportCommand({"form", "COMP [N]", 1, 2, RunForm}),
    RegisterExportCommand({"race", "COMP", 1, 1, RunRace}),
};

}  // namespace
