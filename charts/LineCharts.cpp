// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/LineCharts.h"

#include <algorithm>
#include <memory>

#include "charts/ChartWords.h"
#include "season/ClubResult.h"
#include "text/RoundText.h"

namespace {

// Rounds or places: a tick at each of 1 .. count, half a step of room at both ends.
ChartAxis CountAxis(int count, std::string title) {
  ChartAxis axis;
  axis.min = 0.5;
  // max(count, 1) keeps the axis one step wide when there is nothing to count: count 0 gives 0.5
  // to 1.5 without ticks, count 18 gives 0.5 to 18.5.
  axis.max = std::max(count, 1) + 0.5;
  axis.title = std::move(title);
  for (int k = 1; k <= count; ++k) axis.ticks.push_back({double(k), std::to_string(k)});
  return axis;
}

ChartAxis PlaceAxis(int clubCount) {
  ChartAxis axis = CountAxis(clubCount, Words().placeAxis);
  // Place 1 is the best, so the axis runs downward to put the leader at the top.
  axis.downward = true;
  return axis;
}

// From 0 to the most points rounded up to whole steps of 5 (10 past 50).
ChartAxis PointsAxis(const CompetitionRounds& rounds) {
  int most = 0;
  for (const ClubRounds& club : rounds.clubs)
    for (const ClubRound& round : club.rounds) most = std::max(most, round.points);
  const int step = most > 50 ? 10 : 5;
  // The integer division rounds up to whole steps: 47 gives (47 + 4) / 5 * 5 = 50, while 51 takes
  // step 10 and gives 60. With no points at all the outer max leaves one step, 0 to 5, so the axis
  // keeps a length.
  const int top = std::max(step, (most + step - 1) / step * step);
  ChartAxis axis;
  axis.min = 0;
  axis.max = top;
  axis.title = Words().points;
  for (int v = 0; v <= top; v += step) axis.ticks.push_back({double(v), std::to_string(v)});
  return axis;
}

std::string HoverText(const ClubRounds& club, const ClubRound& round,
                      const std::string& roundName) {
  std::string text = club.name + "\n" + roundName;
  if (round.hasMatch)
    text += "  " + DateText(round.match.month, round.match.day, round.match.weekday);
  text += "\n" + PlaceText(round.place) + "  " + PointsText(round.points);
  return text + "\n" + RoundResultText(round);
}

// What the hover texts are made from, shared by the chart's series.
struct LineHovers {
  SharedRounds rounds;
  std::vector<std::string> roundNames;

  std::string Text(std::size_t club, std::size_t c) const {
    // An index past the clubs or past the club's rounds gives an empty text instead of reading out
    // of range; a missing round name only leaves that part blank.
    if (club >= rounds->clubs.size() || c >= rounds->clubs[club].rounds.size()) return {};
    const std::string& name = c < roundNames.size() ? roundNames[c] : std::string();
    return HoverText(rounds->clubs[club], rounds->clubs[club].rounds[c], name);
  }
};

std::string LegendText(const ClubRounds& club) {
  // back() needs at least one round, so a club without rounds is listed by name alone. Otherwise
  // the place after its last round goes before the name.
  if (club.rounds.empty()) return club.name;
  return std::to_string(club.rounds.back().place) + " " + club.name;
}

}  // namespace

LineChartFrame StageFrame(std::string title, int roundCount) {
  LineChartFrame frame;
  frame.title = std::move(title);
  for (int c = 1; c <= roundCount; ++c) frame.roundNames.push_back(RoundText(c));
  return frame;
}

std::string RoundResultText(const ClubRound& round) {
  if (!round.hasMatch) return Words().noMatch;
  const MatchRecord& m = round.match;
  const std::string opponent =
      (round.home ? m.awayTeam : m.homeTeam) + (round.home ? " (H)" : " (A)");
  if (!round.played) return Words().notPlayed + " " + opponent;
  return ResultCell(ResultFor(m, round.home ? m.homeTeam : m.awayTeam)) + " " + opponent;
}

ChartModel ComposeLineChart(ChartMetric metric, SharedRounds shared, const LineChartFrame& frame) {
  // The reference is taken before shared is moved into the hovers below. The move hands on
  // ownership without touching the object, so rounds stays valid.
  const CompetitionRounds& rounds = *shared;
  const bool positions = metric == ChartMetric::kPositions;
  ChartModel model;
  model.title = frame.title;
  model.xAxis = CountAxis(rounds.roundCount, Words().roundAxis);
  model.yAxis = positions ? PlaceAxis(static_cast<int>(rounds.clubs.size())) : PointsAxis(rounds);
  model.markers = frame.markers;
  if (positions) model.bands = frame.placeBands;
  if (rounds.drawnRounds == 0) model.emptyText = Words().empty;
  for (const ClubRounds& club : rounds.clubs) {
    ChartSeries series{club.name, LegendText(club), StyleOf(club.teamIndex), {}, {}};
    for (std::size_t c = 0; c < club.rounds.size(); ++c) {
      const ClubRound& round = club.rounds[c];
      series.points.push_back({double(c + 1), double(positions ? round.place : round.points)});
    }
    model.series.push_back(std::move(series));
  }
  // The hover functions outlive this call, so they hold the rounds and a copy of the round names,
  // one object shared by all series. Series k is club k because the series were added in club
  // order.
  const auto hovers =
      std::make_shared<const LineHovers>(LineHovers{std::move(shared), frame.roundNames});
  for (std::size_t k = 0; k < model.series.size(); ++k)
    model.series[k].hover = [hovers, k](std::size_t c) { return hovers->Text(k, c); };
  return model;
}
