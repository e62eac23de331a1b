// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/StackChart.h"

#include <algorithm>

#include "charts/ChartWords.h"
#include "charts/ZoneBands.h"
#include "season/ClubResult.h"
#include "season/PlaceZones.h"
#include "season/PointsRace.h"
#include "season/TableScope.h"
#include "text/RoundText.h"
#include "text/Utf8.h"

namespace {

// Okabe-Ito blue, orange and vermillion, each with its own pattern for grey print.
const ChartKey& KeyOf(StackKey key) {
  // Indexed by StackKey, so the entries must keep the enum's order. The labels are converted once,
  // at the first call.
  static const ChartKey keys[] = {
      {{0, 114, 178}, BoxPattern::kSolid, Utf8ToCp932("勝")},
      {{230, 159, 0}, BoxPattern::kHatched, Utf8ToCp932("分")},
      {{213, 94, 0}, BoxPattern::kDotted, Utf8ToCp932("敗 (下へ1試合ずつ)")},
      {{160, 160, 160}, BoxPattern::kOpen, Utf8ToCp932("残り試合で届く勝点")},
  };
  return keys[key];
}

ChartBox Box(StackKey key, double from, double to, std::string hover) {
  const ChartKey& look = KeyOf(key);
  // The last field is the key's number, which equals its place in model.keys because
  // ComposeStackChart fills that list in enum order.
  return {from, to, look.fill, look.pattern, std::move(hover), key};
}

std::string MatchHover(const std::string& club, const MatchRecord& m, int points, int total) {
  const bool home = m.homeTeam == club;
  const std::string opponent = (home ? m.awayTeam : m.homeTeam) + (home ? " (H)" : " (A)");
  return club + "\n" + RoundText(m.roundNo) + "  " + DateText(m.month, m.day, m.weekday) + "\n" +
         ResultCell(ResultFor(m, club)) + " " + opponent + "\n" + PointsText(total) + " (+" +
         std::to_string(points) + ")";
}

ChartColumn ClubColumn(const RaceRow& row, const std::vector<const MatchRecord*>& played,
                       const PointRules& rules) {
  ChartColumn column{row.table.name, {}};
  // height is the points stacked so far, losses the number of boxes hung below 0. A win for 3, a
  // loss, a draw for 1 and another loss give boxes 0 to 3, -1 to 0, 3 to 4 and -2 to -1.
  int height = 0, losses = 0;
  for (const MatchRecord* m : played) {
    const int points = PointsFor(*m, m->homeTeam == row.table.name, rules);
    const ClubResult result = ResultFor(*m, row.table.name);
    const std::string hover = MatchHover(row.table.name, *m, points, height + points);
    // A shoot-out loss that earns points stacks like a draw.
    if (result.Lost() && points == 0) {
      column.boxes.push_back(Box(kStackLoss, -losses - 1, -losses, hover));
      ++losses;
    } else if (points > 0) {
      // Points without a win take the draw's look. A result that is not a loss and earns nothing
      // adds no box.
      const StackKey key = result.Won() ? kStackWin : kStackDraw;
      column.boxes.push_back(Box(key, height, height + points, hover));
      height += points;
    }
  }
  // The open box fills the gap from the points won to maxPoints: 4 points with 10 within reach
  // give 4 to 10. With nothing left to gain there is no box.
  if (row.maxPoints > height) {
    column.boxes.push_back(Box(kStackReach, height, double(row.maxPoints),
                               row.table.name + "\n" + Utf8ToCp932("残り") +
                                   std::to_string(row.remaining) + Words().matches + "\n" +
                                   Utf8ToCp932("最大勝点 ") + std::to_string(row.maxPoints)));
  }
  return column;
}

ChartAxis ValueAxis(const std::vector<ChartColumn>& columns) {
  double low = 0, high = 0;
  for (const ChartColumn& column : columns) {
    for (const ChartBox& box : column.boxes) {
      low = std::min(low, box.from);
      high = std::max(high, box.to);
    }
  }
  // high takes in the open boxes too. 43 gives a top of 45 in steps of 5, 52 gives 60 in steps of
  // 10, and no boxes at all still leave 0 to 5.
  const int step = high > 50 ? 10 : 5;
  ChartAxis axis;
  axis.min = low;
  axis.max = std::max<double>(step, (static_cast<int>(high) + step - 1) / step * step);
  axis.title = Words().points;
  // The ticks start at 0, so the part below it, as deep as the most losses of a club, carries no
  // figures.
  for (int v = 0; v <= axis.max; v += step) axis.ticks.push_back({double(v), std::to_string(v)});
  return axis;
}

}  // namespace

ChartModel ComposeStackChart(const CSeasonData& store, int scope, std::string title) {
  ChartModel model;
  model.title = std::move(title);
  const ScopeMatches matches = MatchesOf(store, scope);
  const std::vector<RaceRow> race = PointsRace(store, scope, matches);
  const std::vector<std::vector<const MatchRecord*>> byClub = ClubMatchesByDate(matches);
  bool anyPlayed = false;
  for (const RaceRow& row : race) {
    // row.club indexes byClub, so the race and the match lists must number the clubs alike; both
    // are made from the same matches.
    model.columns.push_back(ClubColumn(row, byClub[row.club], matches.rules.points));
    anyPlayed = anyPlayed || row.table.played > 0;
  }
  const int clubs = static_cast<int>(model.columns.size());
  model.xAxis.min = 0.5;
  model.xAxis.max = std::max(clubs, 1) + 0.5;
  model.xAxis.title = Words().placeAxis;
  // Column c stands at x = c + 1, and the bands below use the same scale: places 16 to 18 shade
  // 15.5 to 18.5, three full columns.
  for (int c = 0; c < clubs; ++c) model.xAxis.ticks.push_back({c + 1.0, model.columns[c].label});
  model.yAxis = ValueAxis(model.columns);
  // Unlike ZoneBands by default, this leaves no zone out, so a champion's zone is shaded as well.
  for (const PlaceZone& zone : ZonesOf(store, scope)) {
    model.columnBands.push_back({zone.from - 0.5, zone.to + 0.5,
                                 Utf8ToCp932(ZoneKindLabel(zone.kind)), ZoneShade(zone.kind)});
  }
  for (StackKey key : {kStackWin, kStackDraw, kStackLoss, kStackReach}) {
    model.keys.push_back(KeyOf(key));
  }
  if (!anyPlayed) model.emptyText = Words().empty;
  return model;
}
