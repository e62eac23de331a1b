// SPDX-License-Identifier: GPL-3.0-or-later
// The place zones of a league table (champion, promotion, play-off, replacement
// play-off, relegation), each a range of places, read through ZonesOf alone.
#pragma once

#include <string>
#include <vector>

#include "season/SeasonDescription.h"

class CSeasonData;

struct PlaceZone {
  ZoneKind kind = ZoneKind::kChampion;
  int from = 0;  // 1-based, inclusive
  int to = 0;
  bool operator==(const PlaceZone&) const = default;
};

// The zones of `scope` (see TableScope.h), top zones first: a stage's winner, the
// J1 year's relegation places and J2's promotion places where the season states them.
std::vector<PlaceZone> ZonesOf(const CSeasonData& store, int scope);

// "champion", "promoted", "playoff", "replacement", "relegated".
const char* ZoneKindName(ZoneKind kind);
// "優勝", "昇格", "昇格PO", "入替戦", "降格" (UTF-8).
const char* ZoneKindLabel(ZoneKind kind);
