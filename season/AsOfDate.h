// SPDX-License-Identifier: GPL-3.0-or-later
// The as-of date (基準日): the day the counting test uses, chosen as a month and day
// that apply in each season's own year. None chosen means today.
#pragma once

#include <optional>

#include "season/PlayedMatches.h"

struct MonthDay {
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  bool operator==(const MonthDay&) const = default;
};

// The season's months the date can be set to: 3月1日 to 12月31日.
constexpr MonthDay kFirstAsOfDay{3, 1};
constexpr MonthDay kLastAsOfDay{12, 31};

// Days of `month` (1..12) in `year`.
int DaysInMonth(int year, int month);

// Whether `date` is a day of `year` between 3月1日 and 12月31日.
bool IsValidAsOf(const MonthDay& date, int year);

// The date the counting test compares with: the as-of day in `seasonYear`, or today.
LocalDate CountingDay(const std::optional<MonthDay>& asOf, int seasonYear, const LocalDate& today);
