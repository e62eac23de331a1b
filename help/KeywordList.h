// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the browser's three keyword lists and the entry each one selects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CHyperText;

// The list entry and field text that stands for a missing keyword.
inline constexpr std::string_view kNoKeyword = "*****";

// The sorted keywords of `kind` (1 to 3), then kNoKeyword as the last entry.
std::vector<std::string> KeywordListEntries(const CHyperText& doc, int kind);

// The first entry that begins with `keyword`, ASCII case folded; the last entry when
// the keyword is empty or begins none.
int KeywordListSelection(const std::vector<std::string>& entries, std::string_view keyword);
