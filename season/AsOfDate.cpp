// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/AsOfDate.h"

#include <tuple>

int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool IsValidAsOf(const MonthDay& date, int year) {
  if (date.day < 1 || date.day > DaysInMonth(year, date.month)) return false;
  return std::tie(date.month, date.day) >= std::tie(kFirstAsOfDay.month, kFirstAsOfDay.day);
}

LocalDate CountingDay(const std::optional<MonthDay>& asOf, int seasonYear, const LocalDate& today) {
  return asOf ? LocalDate{seasonYear, asOf->month, asOf->day} : today;
}
