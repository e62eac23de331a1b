// SPDX-License-Identifier: GPL-3.0-or-later
// chart positions|points|stack COMP and chart attendance: the series the chart windows draw.
#include <string>

#include "charts/ChartTitles.h"
#include "charts/CrowdChart.h"
#include "charts/SeasonCharts.h"
#include "season/Seasons.h"
#include "text/ShiftJis.h"
#include "tools/export/ExportCommand.h"
#include "tools/export/StackCommand.h"
#include "tools/export/Tsv.h"

namespace {

// The title of the chart window of `metric` and the competition named `comp`.
const ChartTitleEntry* FindChart(ChartMetric metric, const std::string& comp) {
  const std::string_view names[] = {"j1-1st", "j1-2nd", "j2"};
  for (const ChartTitleEntry& entry : kChartTitles) {
    const int scope = entry.request.scope;
    const std::string_view name = scope == kScopeJ1Year ? "j1-year" : names[scope];
    if (entry.request.metric == metric && sjis::CompareNoCase(name, comp) == 0) return &entry;
  }
  return nullptr;
}

// One row per club in legend order: its name, then its value after each round of
// the axis (empty for rounds not drawn).
void WriteLineSeries(const ChartModel& model, std::ostream& out) {
  out << "name";
  for (const ChartTick& tick : model.xAxis.ticks) out << '\t' << tick.label;
  out << '\n';
  for (const ChartSeries& series : model.series) {
    TsvRow row;
    row.Text(series.name);
    for (std::size_t c = 0; c < model.xAxis.ticks.size(); ++c) {
      if (c < series.points.size()) {
        row.Number(static_cast<int64_t>(series.points[c].y));
      } else {
        row.Text("");
      }
    }
    row.WriteTo(out);
  }
}

// One row per bar of the crowd chart, J1 then J2, each highest average first.
void WriteCrowds(const SeasonCrowds& crowds, std::ostream& out) {
  WriteTsvHeader(out, {"league", "name", "homeMatches", "average", "total", "highest", "lowest"});
  for (const int division : crowds.divisions) {
    for (const ClubCrowds* club : ClubsByAverage(crowds, division)) {
      TsvRow()
          .Text(club->league)
          .Text(club->name)
          .Number(club->homeMatches)
          .Number(club->average)
          .Number(club->total)
          .Number(club->highest.match.attendance)
          .Number(club->lowest.match.attendance)
          .WriteTo(out);
    }
  }
}

// The store with the files the chart is drawn from.
const CSeasonData* StoreFor(CommandContext& ctx, const ChartRequest& request) {
  if (request.metric == ChartMetric::kAttendance) return ctx.LeagueStore();
  if (request.scope == kScopeJ1Year) return ctx.J1YearStore();
  return ctx.CompetitionStore(request.scope);
}

int RunChart(CommandContext& ctx) {
  const std::string& what = ctx.args[0];
  if (what == "stack" && ctx.args.size() == 2) return RunStackChart(ctx);
  const ChartMetric metric = what == "positions"    ? ChartMetric::kPositions
                             : what == "points"     ? ChartMetric::kPoints
                             : what == "attendance" ? ChartMetric::kAttendance
                                                    : ChartMetric::kNone;
  const bool needsComp = metric == ChartMetric::kPositions || metric == ChartMetric::kPoints;
  if (metric == ChartMetric::kNone || needsComp != (ctx.args.size() == 2)) {
    ctx.err << "expected chart positions COMP, chart points COMP, chart stack COMP or chart "
               "attendance\n";
    return kExitUsage;
  }
  const ChartTitleEntry* entry = FindChart(metric, needsComp ? ctx.args[1] : "j1-1st");
  if (!entry) {
    ctx.err << "unknown competition \"" << ctx.args[1] << "\"\n";
    return kExitUsage;
  }
  const CSeasonData* store = StoreFor(ctx, entry->request);
  if (!store) return kExitUnreadable;
  const std::string title = SeasonText(entry->title, ctx.season.year);
  if (metric == ChartMetric::kAttendance) {
    WriteCrowds(CountCrowds(*store), ctx.out);
  } else {
    WriteLineSeries(ComposeSeasonChart(*store, entry->request, title.c_str()), ctx.out);
  }
  return kExitOk;
}

const bool kRegistered =
    RegisterExportCommand({"chart", "positions|points|stack COMP | attendance", 1, 2, RunChart});

}  // namespace
