// SPDX-License-Identifier: GPL-3.0-or-later
// The folder a season's data files are read from. An installed copy has a folder of
// the user's updated records besides its own Data/: a season it holds any file of is
// read from there whole, never mixed file by file with the installed one.
#pragma once

#include <string>
#include <string_view>

// Sets the user's folder of updated records; empty (the default) for none.
void SetUpdatedRecordsFolder(std::string folder);
const std::string& UpdatedRecordsFolder();

// The folder, without a separator at its end, of the season whose file names begin with
// `seasonPrefix` ("2001", "2026-27"): the updated records' when they hold a file of that
// season (the prefix followed by a letter, so "2026" does not take "2026-27J1Match.txt"),
// else <baseDir>/Data.
std::string SeasonDataFolder(const std::string& baseDir, std::string_view seasonPrefix);
