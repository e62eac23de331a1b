// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of a league table as of the counting date: each zone a club is certain to
// finish in, and the texts the tables and the export show for them.
#pragma once

#include <string>
#include <vector>

#include "season/PlaceZones.h"
#include "season/TableScope.h"

class CSeasonData;

// Per club row of `scope` (see TableScope.h; row k is the club with id k + 1), the
// kinds of the zones it is certain to finish in, top zones first.
std::vector<std::vector<ZoneKind>> ClubZones(const CSeasonData& store, int scope);
// The same of the scope's matches taken once by the caller.
std::vector<std::vector<ZoneKind>> ClubZones(const CSeasonData& store, int scope,
                                             const ScopeMatches& matches);

// "優勝" ("ステージ優勝" on a stage), "昇格", "昇格PO", "入替戦", "降格" (UTF-8).
std::string ZoneMarkLabel(ZoneKind kind, bool stage);
// The labels of `kinds` joined by spaces; empty for none.
std::string ZoneMarksText(const std::vector<ZoneKind>& kinds, bool stage);
