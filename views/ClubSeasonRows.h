// SPDX-License-Identifier: GPL-3.0-or-later
// One club's season (クラブ別成績): every league match in date order with the result
// from its side and its place after the match, then its cup matches in file order,
// and a summary under it with the season's outcome.
#pragma once

#include <string>
#include <vector>

#include "season/AsOfCount.h"
#include "season/SeasonDescription.h"
#include "season/SeasonRecords.h"
#include "views/CupRows.h"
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
std::vector<ClubMatch> ClubMatches(const CSeasonData& store, const std::string& club,
                                   const CountingDate& date);

// The club's matches of the cup file (Shift-JIS names as its league's), in file order.
std::vector<CupRow> ClubCupMatches(const CSeasonData& store, const std::string& club,
                                   const CountingDate& date);

// The club's season as the overview tells it and the last stage it reached in each cup
// (Shift-JIS): "J1 優勝  ＹＮＣ 決勝"; empty when nothing is decided.
std::string ClubOutcome(const CSeasonData& store, const std::string& club,
                        const std::vector<CupRow>& cups, const CountingDate& date);

class CClubSeasonTable final : public CListTable {
 public:
  CClubSeasonTable(std::string club, std::vector<ClubMatch> matches, std::vector<CupRow> cups = {},
                   std::string outcome = {});

  void SortByColumn(int column) override;
  CellLinks LinksAt(int row, int column) const override;

  // The summary lines under the list (Shift-JIS): record, points, home and away,
  // goals, average home crowd, last five results, longest unbeaten run; the season's
  // outcome where one is known.
  std::vector<std::string> Summary() const;

 private:
  void FillRows();

  void FillCupRow(int row, const CupRow& cup);

  std::string m_club;
  std::vector<ClubMatch> m_matches;
  std::vector<CupRow> m_cups;  // the rows after the league matches
  std::string m_outcome;
};
