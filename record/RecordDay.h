// SPDX-License-Identifier: GPL-3.0-or-later
// The date column of a year's record: "03/10(土)", "15/03/07(土)" with the year in
// front, or "11/03(水・祝)" with a holiday mark.
#pragma once

#include <string>

#include "record/CsvTable.h"

struct RecordDay {
  int year = 0;  // the calendar year where the text gives one ("21/01/04"), 0 otherwise
  int month = 0;
  int day = 0;
  std::string weekday;  // the day of the week alone, a holiday mark dropped
};

// The 試合日 of `row`; throws std::runtime_error naming the row when it is no date.
RecordDay ReadRecordDay(const CsvTable& table, int row);

// The calendar year of a record day in the year's record of `seasonYear`: the year the
// text gives, else the next year for a January match (the season's closing matches).
int CalendarYear(const RecordDay& day, int seasonYear);

// The day of the week of a date, as the records write it ("土").
std::string WeekdayOf(int year, int month, int day);
