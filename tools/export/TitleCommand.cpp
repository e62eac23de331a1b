// SPDX-License-Identifier: GPL-3.0-or-later
// title "TITLE": the caption the window opened with that document title shows, its
// note of the day the season is counted as of included.
#include <string>

#include "charts/ChartTitles.h"
#include "charts/SeasonCharts.h"
#include "tools/export/ExportCommand.h"
#include "views/SeasonTables.h"
#include "views/ViewTitles.h"

namespace {

int RunTitle(CommandContext& ctx) {
  const std::string& title = ctx.args[0];
  const ViewKey key = ResolveViewKey(ctx.seasons, title);
  if (!key.IsView()) {
    ctx.err << "\"" << title << "\" is not the title of a data view or a chart\n";
    return kExitUsage;
  }
  const SeasonViewTitle view = ViewOfKey(key);
  const ChartRequest chart = ChartOfKey(key);
  const CSeasonData* store = ctx.LeagueStoreOf(key.season);
  if (!store) return kExitUnreadable;
  if (view.kind == SeasonViewKind::kNone) {
    ComposeSeasonChart(*store, chart, title.c_str());
    ctx.out << title << ChartNote(*store, chart) << '\n';
    return kExitOk;
  }
  MakeTableForKey(key, store);  // counted as of the day read now, as the window is
  const bool played =
      view.kind == SeasonViewKind::kMatches || view.kind == SeasonViewKind::kStandings;
  const std::string note = played ? PlayedTitleOf(title, store, view.comp) : std::string();
  ctx.out << (played ? (note.empty() ? title : note) : title + RecordNoteOf(key, store)) << '\n';
  return kExitOk;
}

const bool kRegistered = RegisterExportCommand({"title", "TITLE", 1, 1, RunTitle});

}  // namespace
