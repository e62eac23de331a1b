// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the season list views, pulled from the store. A missing store gives
// empty tables.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "views/AnnualRows.h"
#include "views/ClubSeasonRows.h"
#include "views/CrowdRows.h"
#include "views/CupRows.h"
#include "views/FanRows.h"
#include "views/GridRows.h"
#include "views/MatchRows.h"
#include "views/OverviewRows.h"
#include "views/StandingRows.h"
#include "views/TotoRows.h"
#include "views/TotoShareRows.h"
#include "views/ViewTitles.h"

class CSeasonData;

std::unique_ptr<CMatchTable> MakeMatchTable(const CSeasonData* season, int comp);
std::unique_ptr<CStandingsTable> MakeStandingsTable(const CSeasonData* season, int comp);
std::unique_ptr<CTotoTable> MakeTotoTable(const CSeasonData* season, TotoListKind kind);
std::unique_ptr<CTotoShareTable> MakeTotoShareTable(const CSeasonData* season);
std::unique_ptr<CAnnualTable> MakeAnnualTable(const CSeasonData* season);
std::unique_ptr<CGridTable> MakeGridTable(const CSeasonData* season, int comp);
// The season of `club` (Shift-JIS); empty for a name that is no club.
std::unique_ptr<CClubSeasonTable> MakeClubSeasonTable(const CSeasonData* season,
                                                      const std::string& club);
std::unique_ptr<CCupTable> MakeCupTable(const CSeasonData* season);
std::unique_ptr<CCrowdTable> MakeCrowdTable(const CSeasonData* season);
std::unique_ptr<COverviewTable> MakeOverviewTable(const CSeasonData* season);

// The table of the list view `key`; nullptr for any other key. The club season opens on
// the first club.
std::unique_ptr<CListTable> MakeTableForKey(const ViewKey& key, const CSeasonData* season);
// The same for the view that opens with the data-view title `utf8Title`.
std::unique_ptr<CListTable> MakeTableForTitle(std::string_view utf8Title,
                                              const CSeasonData* season);

// The caption note of the record window `key`: the day its season is counted as of (see
// AsOfNote); empty without a store or when nothing counts.
std::string RecordNoteOf(const ViewKey& key, const CSeasonData* season);

// The title of a match or standings window once filled: the "played up to" note as of
// the day its table was made, or empty to keep the title (no store, or nothing counts).
std::string PlayedTitleOf(std::string_view utf8Title, const CSeasonData* season, int comp);
