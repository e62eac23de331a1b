// SPDX-License-Identifier: GPL-3.0-or-later
// Where the record's files are fetched from: an address template kept in the settings
// file ([Update] Url=), "{file}" standing for the file's name.
#pragma once

#include <string>

inline constexpr char kUpdateSection[] = "Update";
inline constexpr char kUpdateUrlKey[] = "Url";
inline constexpr char kDefaultRecordUrl[] =
    "https://raw.githubusercontent.com/mokekuma-git/JLeague_Matches-Bar_Graph/main/docs/csv/"
    "{file}";
// The record's list of when each file last changed.
inline constexpr char kRecordStampsFile[] = "csv_timestamp.csv";

// The template with every "{file}" replaced by `file`; empty when it has none.
std::string RecordAddress(const std::string& urlTemplate, const std::string& file);
