// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule of what the tables count as of a day: a match counts when it was played
// and its date in the season is not after that day; the tables stand after the latest
// round with a counted match (the league's "第n節終了時"), so a club whose match was put
// off has a game in hand. Every view, chart, title and export asks it.
#pragma once

#include <vector>

#include "season/AsOfDate.h"
#include "season/MatchList.h"

// The day of `match`: in the calendar year its line gives, else in `calendar`.
inline LocalDate MatchDay(const SeasonCalendar& calendar, const MatchRecord& match) {
  if (match.year != 0) return {match.year, match.month, match.day};
  return calendar.DateOf(match.month, match.day);
}

// The day one computation counts up to, taken once when it starts and passed down.
struct CountingDate {
  SeasonCalendar calendar;
  LocalDate today;

  // Whether the match day month/day of the season has come.
  bool Reached(int month, int day) const { return calendar.DateOf(month, day) <= today; }
  // The match's day: in the calendar year its line gives, else in the season's calendar.
  LocalDate DayOf(const MatchRecord& match) const { return MatchDay(calendar, match); }
  // Whether `match` counts: played (minutes not 0) on a fixed day that has come.
  bool Counts(const MatchRecord& match) const {
    return match.minutes != 0 && match.month != 0 && DayOf(match) <= today;
  }
};

// The round the tables stand after and the day of that round's last counted match;
// all 0 when no match counts.
struct TablesStand {
  int roundNo = 0;
  int month = 0;
  int day = 0;
};

// What counts of one competition as of one day.
struct AsOfCount {
  std::vector<bool> matches;  // per slot of the match list: the match counts
  std::vector<bool> rounds;   // round number c at c - 1: some match of round c counts
  TablesStand stand;
  LocalDate lastDay;  // the day of the latest counted match; zero when none counts

  bool SlotCounts(int slot) const;
  bool RoundCounts(int roundNo) const;
};

AsOfCount CountAsOf(const MatchList& matches, const CountingDate& date);

// `match` as it stands on a day it does not count by: not played, without a result,
// crowd or weather.
MatchRecord AsNotPlayed(MatchRecord match);
