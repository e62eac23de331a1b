// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/AsOfDate.h"

// Places a month and day in a season's own calendar and checks and words the as-of choice.
// Everything goes through DateOf, so comparisons are between full dates.
int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

LocalDate SeasonCalendar::DateOf(int month, int day) const {
  // With year 2001 and openingMonth 3, month 2 falls in 2002 and month 3 in 2001.
  return {month < openingMonth ? year + 1 : year, month, day};
}

bool IsValidAsOf(const MonthDay& date, const SeasonCalendar& calendar, const SeasonSpan& span) {
  const LocalDate day = calendar.DateOf(date.month, date.day);
  // The length is that of the year DateOf chose, so 29 February passes only in a leap year; a
  // month outside 1..12 has 0 days and fails.
  if (date.day < 1 || date.day > DaysInMonth(day.year, date.month)) return false;
  return span.first <= day && day <= span.last;
}

LocalDate CountingDay(const std::optional<MonthDay>& asOf, const SeasonCalendar& calendar,
                      const LocalDate& today) {
  return asOf ? calendar.DateOf(asOf->month, asOf->day) : today;
}

const char* NoAsOfText(const SeasonSpan& span, const LocalDate& today) {
  // A span without matches has year 0 and reads as today.
  return span.last.year != 0 && span.last < today ? "最終" : "今日";
}

std::string AsOfRangeText(const SeasonSpan& span, const LocalDate& today) {
  const auto day = [](const LocalDate& date) {
    return std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
  };
  return "表を数える日 (" + day(span.first) + "から" + day(span.last) + "、または" +
         NoAsOfText(span, today) + "):";
}
