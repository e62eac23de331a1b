// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/RecordDay.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

RecordDay ReadRecordDay(const CsvTable& table, int row) {
  const std::string& text = table.Field(row, "試合日");
  const std::size_t open = text.find('(');
  const std::size_t close = text.find(')');
  RecordDay day;
  // The month and day are the five characters before the weekday.
  if (open == std::string::npos || open < 5 || close == std::string::npos || close < open ||
      std::sscanf(text.c_str() + open - 5, "%2d/%2d", &day.month, &day.day) != 2) {
    throw std::runtime_error(table.Path().filename().string() + " row " + std::to_string(row + 1) +
                             ": not a date: '" + text + "'");
  }
  // The two-digit year is optional. In "15/03/07(土)" the bracket is at 8, the slash at 2 and the
  // year at 0, giving 2015. The slash is tested by itself because sscanf returns 1 once the number
  // is read, whatever follows it.
  int yy = 0;
  if (open >= 8 && text[open - 6] == '/' &&
      std::sscanf(text.c_str() + open - 8, "%2d/", &yy) == 1) {
    // 00 to 49 mean 2000 to 2049, 50 to 99 mean 1950 to 1999.
    day.year = yy < 50 ? 2000 + yy : 1900 + yy;
  }
  const std::string days = text.substr(open + 1, close - open - 1);
  // Without a holiday mark find gives npos, and substr then takes the whole text.
  day.weekday = days.substr(0, days.find("・"));
  return day;
}

int CalendarYear(const RecordDay& day, int seasonYear) {
  if (day.year != 0) return day.year;
  return day.month == 1 ? seasonYear + 1 : seasonYear;
}

std::string WeekdayOf(int year, int month, int day) {
  static const char* const kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
  const std::chrono::year_month_day ymd{std::chrono::year{year},
                                        std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
  // c_encoding counts from Sunday as 0, the order of kNames: 2001-03-10 gives 6, "土". The date
  // must exist in the calendar.
  return kNames[std::chrono::weekday{std::chrono::sys_days{ymd}}.c_encoding()];
}
