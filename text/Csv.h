// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-separated records by RFC 4180, on bytes of any ASCII-compatible encoding:
// Shift-JIS trail bytes never take the values of a comma, a quote or a line end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends one record and its CR LF. A field holding a comma, a quote or a line end is
// quoted, its quotes doubled.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields);
