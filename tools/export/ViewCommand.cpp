// SPDX-License-Identifier: GPL-3.0-or-later
// view "TITLE" [--sort COLUMN]...: the cell texts of the list view opened with that
// document title, after the given header clicks, under a line of its column titles.
#include <charconv>
#include <string_view>

#include "season/TableScope.h"
#include "tools/export/ExportCommand.h"
#include "tools/export/Tsv.h"
#include "views/SeasonTables.h"
#include "views/ViewTitles.h"

namespace {

// The 0-based columns of the "--sort COLUMN" pairs after the title, or false after
// saying why.
bool ParseSortClicks(CommandContext& ctx, std::vector<int>& columns) {
  for (std::size_t i = 1; i < ctx.args.size(); i += 2) {
    if (ctx.args[i] != "--sort" || i + 1 >= ctx.args.size()) {
      ctx.err << "expected --sort COLUMN, not \"" << ctx.args[i] << "\"\n";
      return false;
    }
    const std::string& text = ctx.args[i + 1];
    int column = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), column);
    if (error != std::errc() || end != text.data() + text.size() || column < 0) {
      ctx.err << "column \"" << text << "\" is no column number\n";
      return false;
    }
    columns.push_back(column);
  }
  return true;
}

// The store of the title's own season, as the program's windows have it, when the
// files its view shows from could be read.
const CSeasonData* StoreForView(CommandContext& ctx, const ViewKey& key) {
  const SeasonViewTitle view = ViewOfKey(key);
  switch (view.kind) {
    case SeasonViewKind::kMatches:
      return ctx.StoreOf(key.season, {{DataFile::kMatches, view.comp}});
    case SeasonViewKind::kStandings:
    case SeasonViewKind::kGrid:
      return ctx.CompetitionStoreOf(key.season, view.comp);
    case SeasonViewKind::kToto:
    case SeasonViewKind::kTotoShare:
      return ctx.StoreOf(key.season, {{DataFile::kToto}});
    case SeasonViewKind::kAnnual:
      return ctx.J1YearStoreOf(key.season);
    case SeasonViewKind::kClubSeason:
    case SeasonViewKind::kCrowds:
    case SeasonViewKind::kOverview:
      return ctx.LeagueStoreOf(key.season);
    case SeasonViewKind::kCups:
      return ctx.StoreOf(key.season, {{DataFile::kCup}});
    case SeasonViewKind::kHomeTable:
    case SeasonViewKind::kAwayTable:
    case SeasonViewKind::kForm:
    case SeasonViewKind::kRace:
      return view.comp == kScopeYear ? ctx.J1YearStoreOf(key.season)
                                     : ctx.CompetitionStoreOf(key.season, view.comp);
    case SeasonViewKind::kPositionsChart:
    case SeasonViewKind::kPointsChart:
    case SeasonViewKind::kStackChart:
    case SeasonViewKind::kAttendanceChart:
    case SeasonViewKind::kNone:
      break;  // refused before
  }
  return nullptr;
}

int RunView(CommandContext& ctx) {
  const std::string& title = ctx.args[0];
  std::vector<int> clicks;
  if (!ParseSortClicks(ctx, clicks)) return kExitUsage;
  const ViewKey key = ResolveViewKey(ctx.seasons, title);
  if (!MakeTableForKey(key, nullptr)) {
    ctx.err << "\"" << title << "\" is not the title of a data view\n";
    return kExitUsage;
  }
  const CSeasonData* store = StoreForView(ctx, key);
  if (!store) return kExitUnreadable;
  const std::unique_ptr<CListTable> table = MakeTableForKey(key, store);
  for (int column : clicks) {
    if (column >= table->ColumnCount()) {
      ctx.err << "the view has no column " << column << "\n";
      return kExitUsage;
    }
    table->SortByColumn(column);
  }
  WriteTableTsv(ctx.out, *table);
  return kExitOk;
}

const bool kRegistered =
    RegisterExportCommand({"view", "TITLE [--sort COLUMN]...", 1, SIZE_MAX, RunView});

}  // namespace
