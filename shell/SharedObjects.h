// SPDX-License-Identifier: GPL-3.0-or-later
// The objects the main frame owns while it lives, g_pMessageWnd, the library of season
// stores and g_pSeasonData, the chosen season's store (kept in a Qt-free file: the
// season headers are not for Qt code).
#pragma once

#include <optional>
#include <string>

#include "season/AsOfDate.h"
#include "season/SeasonKey.h"

class CMessageWnd;
class CSeasonData;

// Defined with the season store; declared here too for Qt code.
extern CSeasonData* g_pSeasonData;
extern CMessageWnd* g_pMessageWnd;

CMessageWnd* CreateMessageWnd();
// Reads every data file of `baseDir`/Data, reporting through `reporter`.
CSeasonData* CreateSeasonStore(CMessageWnd* reporter, const std::string& baseDir);
// Sets the as-of date of every season's store (none: today), which computes their
// tables again.
void SetSeasonAsOf(const std::optional<MonthDay>& asOf);
// Puts `store` (when given: the first season's, from CreateSeasonStore or its substitute)
// into a new library of every season, reading the others from `baseDir` when they are
// asked for; AdoptSeasonStore adds such a store later.
void CreateSeasonLibrary(CSeasonData* store, CMessageWnd* reporter, const std::string& baseDir);
// The store of `season` from the library, loaded on first use; nullptr for a season the
// program does not hold or while there is no library.
void AdoptSeasonStore(CSeasonData* store);
CSeasonData* SeasonStore(const SeasonKey& season);
// Whether the library has read `season`'s store already.
bool IsSeasonStoreLoaded(const SeasonKey& season);
// Deletes the reporter and then the stores, and clears the global pointers.
void ReleaseSharedObjects();
