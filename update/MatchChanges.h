// SPDX-License-Identifier: GPL-3.0-or-later
// What an update changes in a match file: the matches of the old and the new file, met
// by round and clubs, compared by their result and their fixture.
#pragma once

#include <string>

#include "update/SeasonUpdate.h"

// Adds to `counts` the changes from the match file `oldBytes` to `newBytes` (both as
// stored: CP932, CR LF).
void AddMatchChanges(const std::string& oldBytes, const std::string& newBytes,
                     UpdateCounts& counts);
