// SPDX-License-Identifier: GPL-3.0-or-later
// The record's list of when each of its files last changed ("csv_timestamp.csv":
// file,date rows, the file named by its path in the record's repository).
#pragma once

#include <map>
#include <string>

// File name (the path's last part) to its stamp text. Throws std::runtime_error when
// the text is no such table.
std::map<std::string, std::string> ReadRecordStamps(const std::string& text);
