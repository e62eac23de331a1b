// SPDX-License-Identifier: GPL-3.0-or-later
// The designated matches of every toto round, 13 rows a round, latest round first:
// the results list with the votes and rates, or the prediction list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "season/SeasonRecords.h"
#include "views/ListTable.h"

enum class TotoListKind { kResults = 0, kPrediction = 1 };

class CTotoTable final : public CListTable {
 public:
  static constexpr int kMaxRows = 1000;
  static constexpr int kPerRound = 13;

  // The team record of a home team, looked up by name (the store's FindTeam).
  using TeamLookup = std::function<TeamRecord(const std::string& name)>;

  // `matches`: match k of toto round a at a * 13 + k.
  CTotoTable(std::vector<TotoMatch> matches, int roundCount, TotoListKind kind,
             const TeamLookup& findTeam);

  void SortByColumn(int column) override;
  bool IsSorted() const { return m_sorted; }

  // The league match a designated match is (empty comp and round when none).
  using MatchLocator = std::function<MatchLink(const TotoMatch& match)>;
  // Lets a row lead to its league match.
  void SetMatchLocator(MatchLocator locate) { m_locate = std::move(locate); }
  CellLinks LinksAt(int row, int column) const override;

 private:
  void FillRows();
  void FillRow(int target, int index, bool showRound);
  std::string SortKey(int column, const TotoMatch& match) const;

  std::vector<TotoMatch> m_matches;
  std::vector<bool> m_atHomeGround;  // per match: stadium is the home team's ground
  int m_roundCount;
  TotoListKind m_kind;
  std::vector<int> m_order;
  bool m_sorted = false;
  MatchLocator m_locate;
};
