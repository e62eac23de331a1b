// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the season-record views, as Shift-JIS bytes beside the data texts:
// results from one club's side (season/ClubResult.h), cup scores ("1V-0",
// "0-0(PK1-3)") and the year table's marks.
#pragma once

#include <string>
#include <string_view>

#include "season/ClubResult.h"
#include "season/CupFile.h"
#include "season/SeasonRecords.h"

// The program's UTF-8 text as Shift-JIS, for texts that stand beside data texts.
std::string Sjis(std::string_view utf8);

// "2-2", "1V-0" (the V beside the winner of extra time), "0-0(PK1-3)".
std::string CupScore(const CupMatch& match);

// "1st優勝 年間王者 J2降格": the AnnualMark bits, separated by spaces.
std::string AnnualMarkText(unsigned marks);

// "03/10".
std::string MonthDayText(int month, int day);
