// SPDX-License-Identifier: GPL-3.0-or-later
// Which matches count as played by a given day.
#pragma once

#include "platform/Platform.h"
#include "season/MatchList.h"

// A match counts when it was played (minutes not 0) and its date, taken in the
// season's year, is not after today. Comparing the full date keeps the tables of a
// past season fixed whatever the calendar says.
bool CountsAsPlayed(const MatchRecord& match, int seasonYear, const LocalDate& today);

// Whether month/day of the season's year is not after today.
bool IsDateReached(int seasonYear, int month, int day, const LocalDate& today);

// Walks the rounds in order up to the first match that does not count and returns
// that match (or the last one visited) with roundNo, month and day of the last
// match that counted (0 when none did); an empty record when there are no rounds.
MatchRecord LatestPlayed(const MatchList& list, int seasonYear, const LocalDate& today);
