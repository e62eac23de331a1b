// SPDX-License-Identifier: GPL-3.0-or-later
// The document titles of the season list views and the "played up to" title note.
#pragma once

#include <string>
#include <string_view>

#include "season/AsOfCount.h"
#include "season/SeasonDescription.h"
#include "season/SeasonRecords.h"
#include "season/ViewKinds.h"

// The list views' kinds are those of the table of view kinds.
using SeasonViewKind = ViewKind;

struct SeasonViewTitle {
  SeasonViewKind kind = SeasonViewKind::kNone;
  int comp = kJ1First;  // match and standings tables, grids, the fans' tables
  int year = 0;         // the year the season the view shows starts in
  SeasonKey season;     // that season
};

// The list view of `key`; kNone for a chart's key.
SeasonViewTitle ViewOfKey(const ViewKey& key);

// The key of a list view's title (UTF-8, compared exactly) by the table of view kinds
// over the seasons of CurrentSeasons() ("2001J11st対戦表", "2005J1順位表",
// "2001J1年間順位表"); kNone for any other title, a chart's among them.
ViewKey ListViewKey(std::string_view utf8Title);
// The view of that key. "TOTOの予想リスト" is of 2001.
SeasonViewTitle ResolveViewTitle(std::string_view utf8Title);

// The title of the view `kind` of competition `comp` (kScopeOfYearTable: the J1 year
// table; ignored for a view of the whole season) of `season`.
std::string ViewTitle(const SeasonDescription& season, SeasonViewKind kind, int comp);

// The data-view title a window title stands for: the title itself, or, for a title
// that a match or standings window has extended with its note or a club season window
// with its club, the title before it.
// (A further window on such a document reads the extended title.)
std::string_view DataViewTitleOf(std::string_view utf8Title);

// "2001クラブ別成績 - 磐田": the title of a club season window that shows `utf8Club`,
// so that two such windows are told apart; the data-view title alone without a club.
std::string ClubSeasonTitle(std::string_view dataTitle, std::string_view utf8Club);
// The club a club season window's title names ("磐田"); empty for any other title.
std::string_view ClubOfTitle(std::string_view utf8Title);

// The competition of a match or standings table title; 0 for any other title.
int CompetitionOfTitle(std::string_view utf8Title);

// The toto list titled "TOTOの予想リスト" is the prediction list.
bool IsPredictionListTitle(std::string_view utf8Title);

// "%s (第%d節 %2d月%2d日終了時)" of the title and the round the tables stand after, with
// the day of its last counted match; empty when no match counts (roundNo 0).
std::string PlayedTitle(std::string_view utf8Title, const TablesStand& stand);
