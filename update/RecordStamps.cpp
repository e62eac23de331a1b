// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/RecordStamps.h"

#include "record/CsvTable.h"

std::map<std::string, std::string> ReadRecordStamps(const std::string& text) {
  const CsvTable table("csv_timestamp.csv", text);
  std::map<std::string, std::string> stamps;
  for (int row = 0; row < table.RowCount(); ++row) {
    const std::string& path = table.Field(row, "file");
    stamps[path.substr(path.find_last_of('/') + 1)] = table.Field(row, "date");
  }
  return stamps;
}
