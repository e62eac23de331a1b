// SPDX-License-Identifier: GPL-3.0-or-later
// The date column of a year's record: "03/10(土)", "15/03/07(土)" with the year in
// front, or "11/03(水・祝)" with a holiday mark.
#pragma once

#include <string>

#include "Csv.h"

struct RecordDay {
  int month = 0;
  int day = 0;
  std::string weekday;  // the day of the week alone, a holiday mark dropped
};

// The 試合日 of `row`; throws std::runtime_error naming the row when it is no date.
RecordDay ReadRecordDay(const CsvTable& table, int row);
