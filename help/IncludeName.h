// SPDX-License-Identifier: GPL-3.0-or-later
// Include names of the hypertext entry file: they name files inside TxtData.
#pragma once

#include <string>
#include <string_view>

// True when `name` stays inside the folder it is resolved in: not empty, not
// absolute (no leading separator, no drive letter) and no ".." part. Both "/" and
// "\" count as separators; a "\" that is the second byte of a double-byte character
// does not.
bool IsNameInsideFolder(std::string_view name);

// "<baseDir>/TxtData/<name>".
std::string TxtDataPath(const std::string& baseDir, std::string_view name);
