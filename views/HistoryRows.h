// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the cross-season views: クラブ史, 対戦成績, 通算成績 and リーグ記録, clubs
// under their latest names (a club history names each season's spelling too). A header
// click sorts by that column, again reverses it; the first column restores the order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "history/HeadToHead.h"
#include "history/LeagueHistory.h"
#include "views/ListTable.h"

// What a row of a cross-season table opens: a league match in its season's match
// details, or a window by its title (a season's table, a club's history).
struct HistoryLink {
  SeasonKey season;
  int comp = -1;  // a match: its competition, round and home side (Shift-JIS)
  int roundNo = 0;
  std::string homeTeam;
  std::string title;  // else a window (UTF-8); empty for nothing

  bool IsMatch() const { return comp >= 0; }
};

class CHistoryTable : public CListTable {
 public:
  void SortByColumn(int column) override;
  // Of the row shown; nothing outside the rows.
  HistoryLink LinkOf(int row) const;

 protected:
  struct Row {
    std::vector<std::string> cells;  // Shift-JIS
    std::vector<std::string> keys;   // sort keys, one a column
    HistoryLink link;
  };
  explicit CHistoryTable(std::vector<ListColumn> columns) : CListTable(std::move(columns)) {}
  void SetRows(std::vector<Row> rows);

 private:
  void Fill();

  std::vector<Row> m_rows;
  std::vector<int> m_order;
  int m_sorted = 0;
  bool m_reversed = false;
};

// The standings title of a club's season ("2010J1順位表", "2001J1年間順位表").
std::string SeasonTableTitle(const ClubSeason& season);

class CClubHistoryTable final : public CHistoryTable {
 public:
  CClubHistoryTable(const CLeagueHistory& history, const std::string& club);
};

class CHeadToHeadTable final : public CHistoryTable {
 public:
  CHeadToHeadTable(const CLeagueHistory& history, const std::string& club,
                   const std::string& other);
  // The totals under the list (Shift-JIS): over all, at home, away and by league.
  const std::vector<std::string>& Summary() const { return m_summary; }

 private:
  std::vector<std::string> m_summary;
};

class CAllTimeTable final : public CHistoryTable {
 public:
  CAllTimeTable(const CLeagueHistory& history, const std::string& league);
};

class CRecordsTable final : public CHistoryTable {
 public:
  explicit CRecordsTable(const CLeagueHistory& history);
};

// "12勝5分3敗 得点30 失点20" (Shift-JIS) of one side's totals.
std::string MeetingTotalsText(const MeetingTotals& totals);
