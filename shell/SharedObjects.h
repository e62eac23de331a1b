// SPDX-License-Identifier: GPL-3.0-or-later
// The two objects the main frame owns while it lives, g_pMessageWnd and
// g_pSeasonData (kept in a Qt-free file: the season headers are not for Qt code).
#pragma once

#include <optional>
#include <string>

#include "season/AsOfDate.h"

class CMessageWnd;
class CSeasonData;

// Defined with the season store; declared here too for Qt code.
extern CSeasonData* g_pSeasonData;
extern CMessageWnd* g_pMessageWnd;

CMessageWnd* CreateMessageWnd();
// Reads every data file of `baseDir`/Data, reporting through `reporter`.
CSeasonData* CreateSeasonStore(CMessageWnd* reporter, const std::string& baseDir);
// Sets the store's as-of date (none: today), which computes its tables again.
void SetSeasonAsOf(const std::optional<MonthDay>& asOf);
// Deletes the reporter and then the store, and clears both global pointers.
void ReleaseSharedObjects();
