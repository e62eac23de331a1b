// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordDay.h"

#include <cstdio>
#include <stdexcept>

// Splits a record's date cell at its parentheses: the weekday stands between them, and the month
// and day are read from just before them, which passes over a year in front.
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
  const std::string days = text.substr(open + 1, close - open - 1);
  // "水・祝" gives "水"; without the mark find returns npos and substr keeps the whole text.
  day.weekday = days.substr(0, days.find("・"));
  return day;
}
