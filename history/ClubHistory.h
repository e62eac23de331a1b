// SPDX-License-Identifier: GPL-3.0-or-later
// クラブ史: one club's league seasons, and its place over them on one scale across the
// leagues (J1 above J2 above J3, so a promotion reads as a climb).
#pragma once

#include <string>
#include <vector>

#include "history/LeagueHistory.h"

// The club's seasons, oldest first.
std::vector<const ClubSeason*> ClubSeasonsOf(const CLeagueHistory& history,
                                             const std::string& club);

// One season of the chart: the club's level (1 = top of J1; a J2 club's place counts
// after every J1 club of the season) and the last level of each league that season.
struct PlacePoint {
  SeasonKey season;
  int level = 0;    // 0: the club played no league that season
  int j1Clubs = 0;  // levels 1 .. j1Clubs are J1
  int j2Clubs = 0;  // then j2Clubs levels of J2
  int j3Clubs = 0;
};

// Every season the record holds from the club's first to its last, with gaps where it
// played in no league.
std::vector<PlacePoint> PlaceSeries(const CLeagueHistory& history, const std::string& club);

// "優勝", "昇格", "降格" ... of the season's outcomes, joined by "・"; the champion of a
// year table decided by a championship is "優勝" (UTF-8).
std::string OutcomeText(const ClubSeason& season);
// The cups' results: "ＹＮＣ:準決勝 天皇杯:優勝" (Shift-JIS).
std::string CupResultsText(const ClubSeason& season);
