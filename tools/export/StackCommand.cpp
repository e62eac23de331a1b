// SPDX-License-Identifier: GPL-3.0-or-later
// chart stack COMP: the columns of the 勝点の積み上げ chart as figures.
#include "tools/export/StackCommand.h"

#include <algorithm>

#include "charts/StackChart.h"
#include "tools/export/ScopeArgs.h"
#include "tools/export/Tsv.h"

// One row per column of the chart, left to right: the club, its boxes of each kind,
// the height they pile up to and the top of the points still reachable.
int RunStackChart(CommandContext& ctx) {
  const std::optional<int> scope = ScopeArg(ctx, ctx.args[1]);
  if (!scope) return kExitUsage;
  const CSeasonData* store = ScopeStore(ctx, *scope);
  if (!store) return kExitUnreadable;
  WriteTsvHeader(ctx.out, {"place", "name", "wins", "draws", "losses", "points", "maxPoints"});
  const ChartModel chart = ComposeStackChart(*store, *scope, {});
  for (std::size_t c = 0; c < chart.columns.size(); ++c) {
    int64_t count[4] = {};
    double height = 0, top = 0;
    for (const ChartBox& box : chart.columns[c].boxes) {
      if (box.key >= 0 && box.key < 4) ++count[box.key];
      if (box.key == kStackWin || box.key == kStackDraw) height = std::max(height, box.to);
      top = std::max(top, box.to);
    }
    TsvRow()
        .Number(static_cast<int64_t>(c + 1))
        .Text(chart.columns[c].label)
        .Number(count[kStackWin])
        .Number(count[kStackDraw])
        .Number(count[kStackLoss])
        .Number(static_cast<int64_t>(height))
        .Number(static_cast<int64_t>(top))
        .WriteTo(ctx.out);
  }
  return kExitOk;
}
