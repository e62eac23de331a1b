// SPDX-License-Identifier: GPL-3.0-or-later
// The as-of date (基準日): the day the tables count up to, chosen as a month and day
// that apply in each season's own calendar. None chosen means today.
#pragma once

#include <optional>
#include <string>

#include "platform/Platform.h"

struct MonthDay {
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  bool operator==(const MonthDay&) const = default;
};

// Days of `month` (1..12) in `year`.
int DaysInMonth(int year, int month);

// The calendar of a season: its matches carry a month and a day only. A month before
// the season's opening month is of the next year (matches of January close the season
// before it).
struct SeasonCalendar {
  int year = 0;
  int openingMonth = 1;
  LocalDate DateOf(int month, int day) const;
};

// The first and the last match day of a season; both zero when it has no match.
struct SeasonSpan {
  LocalDate first;
  LocalDate last;
};

// Whether `date` is a day of the season's calendar from its first match day to its last.
bool IsValidAsOf(const MonthDay& date, const SeasonCalendar& calendar, const SeasonSpan& span);

// The day the tables count up to: the as-of day in the season's calendar, or today.
LocalDate CountingDay(const std::optional<MonthDay>& asOf, const SeasonCalendar& calendar,
                      const LocalDate& today);

// The choice of no as-of date, as the 基準日 control shows it: "最終" (the whole season)
// for a season over by today, "今日" for one being played or still to come (UTF-8).
const char* NoAsOfText(const SeasonSpan& span, const LocalDate& today);

// The 基準日 dialog's line: "表を数える日 (3月10日から12月8日、または最終):" (UTF-8).
std::string AsOfRangeText(const SeasonSpan& span, const LocalDate& today);
