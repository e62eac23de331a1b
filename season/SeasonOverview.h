// SPDX-License-Identifier: GPL-3.0-or-later
// A season's story as of the counting date: the champion of each league, who went up
// and down and how, why a club was not where its place put it, the cup winners, the
// top crowd and the most points; each line names the view it comes from.
#pragma once

#include <string>
#include <vector>

class CSeasonData;
struct CountingDate;

enum class OverviewView { kNone, kStandings, kYearTable, kCups, kCrowds };

// Texts are Shift-JIS.
struct OverviewLine {
  std::string item;    // "優勝", "年間王者", "昇格", "昇格PO", "入替戦", "降格", ...
  std::string scope;   // the table's name ("J1", "J11st") or the cup's block name
  std::string club;    // empty for none
  std::string detail;  // "勝点63", "16位 残留 (Ｊ１・Ｊ２入替)", "2-1 鹿島"
  OverviewView view = OverviewView::kNone;
  int comp = -1;  // the competition of a kStandings line
};

std::vector<OverviewLine> SeasonOverview(const CSeasonData& store);
// The same as of `date`, taken once by the caller.
std::vector<OverviewLine> SeasonOverview(const CSeasonData& store, const CountingDate& date);
// Its lines of how the season ended for the clubs, without the top crowd and the most
// points.
std::vector<OverviewLine> SeasonOutcomes(const CSeasonData& store, const CountingDate& date);
