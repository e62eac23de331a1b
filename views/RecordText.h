// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the season-record views, as Shift-JIS bytes beside the data texts:
// results from one club's side ("○2-1", "○2V-1"), cup scores ("1V-0",
// "0-0(PK1-3)"), the year table's marks and the competitions' short names.
#pragma once

#include <string>
#include <string_view>

#include "season/CupFile.h"
#include "season/SeasonRecords.h"

// The program's UTF-8 text as Shift-JIS, for texts that stand beside data texts.
std::string Sjis(std::string_view utf8);

// How a played league match went for one of its clubs.
struct ClubResult {
  int goalsFor = 0;
  int goalsAgainst = 0;
  bool extraTimeDecided = false;  // won or lost in extra time (a V-goal)
};

// The result of `match` for the club named `club` (its home or away side).
ClubResult ResultFor(const MatchRecord& match, const std::string& club);

// "○", "●" or "△".
std::string ResultMark(const ClubResult& result);
// "2-1", "2V-1" for an extra-time win, "1-2V" for an extra-time loss.
std::string ClubScore(const ClubResult& result);
// The two together: "○2-1", "○2V-1", "△1-1".
std::string ResultCell(const ClubResult& result);

// "2-2", "1V-0" (the V beside the winner of extra time), "0-0(PK1-3)".
std::string CupScore(const CupMatch& match);

// "1st優勝 年間王者 J2降格": the AnnualMark bits, separated by spaces.
std::string AnnualMarkText(unsigned marks);

// "J1 1st", "J1 2nd", "J2".
std::string CompetitionShortName(int comp);

// "03/10".
std::string MonthDayText(int month, int day);
