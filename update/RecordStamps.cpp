// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/RecordStamps.h"

#include <stdexcept>

#include "record/CsvTable.h"

// Parses the stamp table, refusing one without both columns, and keys each stamp by file name.
std::map<std::string, std::string> ReadRecordStamps(const std::string& text) {
  const CsvTable table("csv_timestamp.csv", text);
  if (!table.HasColumn("file") || !table.HasColumn("date")) {
    throw std::runtime_error("csv_timestamp.csv: no file,date table");
  }
  std::map<std::string, std::string> stamps;
  for (int row = 0; row < table.RowCount(); ++row) {
    const std::string& path = table.Field(row, "file");
    // Without a '/' npos + 1 is 0 and the whole path is kept; a repeated name keeps its last
    // stamp.
    stamps[path.substr(path.find_last_of('/') + 1)] = table.Field(row, "date");
  }
  return stamps;
}
