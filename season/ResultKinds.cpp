// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ResultKinds.h"

// Derives the kinds of result from a competition's description, for a year table from its first
// stage alone. A shoot-out leaves no match level, so `draws` is the opposite of `penalties`.
ResultKinds ResultKindsOf(const CompetitionDescription& comp) {
  ResultKinds kinds;
  kinds.vgoals = comp.extraTime;
  kinds.penalties = comp.penalties;
  kinds.draws = !comp.penalties;
  kinds.points = comp.rules.HasPoints();
  return kinds;
}

ResultKinds YearTableKinds(const SeasonDescription& season, std::string_view yearTable) {
  const std::vector<int> stages = season.StagesOf(yearTable);
  return stages.empty() ? ResultKinds{} : ResultKindsOf(season.competitions[stages.front()]);
}
