// SPDX-License-Identifier: GPL-3.0-or-later
// The ";"-terminated fields of a data line and their number reading.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Every field is followed by ";"; text after the last ";" is discarded.
std::vector<std::string_view> SplitFields(std::string_view line);

// Reads like C atoi: leading white space, an optional sign, the digits up to the
// first other byte; no digits give 0. Values beyond int32 saturate at its limits.
int32_t ParseInt32(std::string_view field);
