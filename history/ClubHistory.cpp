// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ClubHistory.h"

#include <algorithm>
#include <map>
#include <set>

#include "history/CupRuns.h"
#include "season/PlaceZones.h"

namespace {

// The clubs of each league per season, each table counted once.
struct LeagueSizes {
  int j1 = 0;
  int j2 = 0;
  int j3 = 0;
};

// The season's entry is made before the league is looked at, so a season whose lines name none of
// the three leagues still has a key, with sizes of 0.
std::map<SeasonKey, LeagueSizes> SizesBySeason(const CLeagueHistory& history) {
  std::map<SeasonKey, LeagueSizes> sizes;
  for (const ClubSeason& line : history.Seasons()) {
    LeagueSizes& size = sizes[line.season];
    if (line.league == "J1") ++size.j1;
    if (line.league == "J2") ++size.j2;
    if (line.league == "J3") ++size.j3;
  }
  return sizes;
}

}  // namespace

// The pointers lead into `history` and last no longer than its season lines. They keep the
// record's order, and PlaceSeries takes the front and back as the club's first and last season.
std::vector<const ClubSeason*> ClubSeasonsOf(const CLeagueHistory& history,
                                             const std::string& club) {
  std::vector<const ClubSeason*> seasons;
  for (const ClubSeason& line : history.Seasons()) {
    if (line.club == club) seasons.push_back(&line);
  }
  return seasons;
}

std::vector<PlacePoint> PlaceSeries(const CLeagueHistory& history, const std::string& club) {
  std::vector<PlacePoint> points;
  const std::vector<const ClubSeason*> seasons = ClubSeasonsOf(history, club);
  if (seasons.empty()) return points;
  for (const auto& [key, size] : SizesBySeason(history)) {
    if (key < seasons.front()->season || key > seasons.back()->season) continue;
    // Level 0 stays when no line of the club matches this season, which makes the gap in the
    // chart.
    PlacePoint point{key, 0, size.j1, size.j2, size.j3};
    for (const ClubSeason* line : seasons) {
      if (line->season != key) continue;
      // With 18 clubs in J1 and 22 in J2, third place in J2 is level 18 + 3 = 21 and first in J3
      // is 18 + 22 + 1 = 41.
      const int above = line->league == "J2"   ? size.j1
                        : line->league == "J3" ? size.j1 + size.j2
                                               : 0;
      point.level = above + line->row.rank;
    }
    points.push_back(point);
  }
  return points;
}

std::string OutcomeText(const ClubSeason& season) {
  std::vector<ZoneKind> kinds = season.outcomes;
  // The title goes in front of the other outcomes, and only if the place zones have not already
  // given it, so it is not named twice.
  if (season.champion && std::find(kinds.begin(), kinds.end(), ZoneKind::kChampion) == kinds.end())
    kinds.insert(kinds.begin(), ZoneKind::kChampion);
  std::string text;
  for (const ZoneKind kind : kinds) {
    if (!text.empty()) text += "・";
    text += ZoneKindLabel(kind);
  }
  return text;
}

std::string CupResultsText(const ClubSeason& season) {
  std::string text;
  for (const CupRun& run : season.cups) {
    if (!text.empty()) text += " ";
    text += run.competition + ":" + CupRunText(run);
  }
  return text;
}
