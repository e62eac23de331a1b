// SPDX-License-Identifier: GPL-3.0-or-later
// One club's league season (クラブ別成績): every league match in date order with the
// result from its side and its place after the match, and a summary under it.
#pragma once

#include <string>
#include <vector>

#include "season/SeasonDescription.h"
#include "season/SeasonRecords.h"
#include "views/ListTable.h"

class CSeasonData;

// A league match of the club with the competition it belongs to.
struct ClubMatch {
  int comp = 0;
  MatchRecord match;
  bool counted = false;  // played by the as-of date
  std::string compName;  // "J1 1st", "J3"
  PointRules points;     // of its competition
};

struct ClubChoice {
  std::string name;  // Shift-JIS
  int division = 0;  // see SeasonDescription::Divisions
};

// All clubs: J1 (the 1st-stage list), then J2, ..., each in team-file order.
std::vector<ClubChoice> ClubChoices(const CSeasonData& store);

// The club's league matches (J1 both stages, or J2) in date order; none for a name
// that is no club.
std::vector<ClubMatch> ClubMatches(const CSeasonData& store, const std::string& club);

class CClubSeasonTable final : public CListTable {
 public:
  CClubSeasonTable(std::string club, std::vector<ClubMatch> matches);

  void SortByColumn(int column) override;
  CellLinks LinksAt(int row, int column) const override;

  // The summary lines under the list (Shift-JIS): record, points, home and away,
  // goals, average home crowd, last five results, longest unbeaten run.
  std::vector<std::string> Summary() const;

 private:
  void FillRows();

  std::string m_club;
  std::vector<ClubMatch> m_matches;
};
