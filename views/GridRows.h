// SPDX-License-Identifier: GPL-3.0-or-later
// The results grid (星取表) of a competition: one row per club, one column per
// opponent in team-file order; a cell holds that pairing's counted results from the
// row club's side ("○2-1", "○2V-1"), home matches first, one a line: a row has as
// many lines as the most meetings of a pairing in the competition. Points (wins in an
// era without points) and place
// at the end of the stage (as of the as-of date) close each row. The club names stay
// in place when the grid scrolls sideways.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "season/SeasonRecords.h"
#include "views/ListTable.h"

struct GridInput {
  int comp = 0;
  std::vector<std::string> clubs;   // team-file order
  std::vector<MatchRecord> played;  // the counted matches, in round order
  std::vector<StandingRow> table;   // the stage table as of the date
  int meetings = 1;                 // the most matches of one pairing, played or not
  bool points = true;               // the era gave points; else the wins close each row
};

// The most matches between two clubs of `matches` (each pairing in either order); at
// least 1.
int MostMeetings(const std::vector<MatchRecord>& matches);

// The column titles of the grid, kept apart so that they live as long as the table.
struct GridTitles {
  std::vector<std::string> utf8;
};

class CGridTable final : private GridTitles, public CListTable {
 public:
  static constexpr int kMaxClubs = 40;
  static constexpr int kMaxMeetings = 8;

  explicit CGridTable(GridInput input);
  CGridTable(const CGridTable&) = delete;  // m_meetings points into m_input
  CGridTable& operator=(const CGridTable&) = delete;

  void SortByColumn(int column) override;
  CellLinks LinksAt(int row, int column) const override;
  int LinesPerRow() const override { return m_input.meetings; }
  // A result cell's results, one a line.
  std::vector<std::string> CellLines(int row, int column) const override;
  bool FrozenFirstColumn() const override { return true; }

  // The matches of row club `club` against `opponent`, home ones first, each side's in
  // file order.
  std::vector<const MatchRecord*> Pairing(int club, int opponent) const;

 private:
  // The titles point into `titles`, which the table keeps.
  static std::vector<ListColumn> MakeColumns(GridTitles& titles, const GridInput& input);
  void FillRows();
  int ClubCount() const { return static_cast<int>(m_input.clubs.size()); }
  const StandingRow* TableRow(const std::string& club) const;

  GridInput m_input;
  std::vector<int> m_order;
  // The played matches of each home and away club, so that a cell need not look at all;
  // the names are views of the matches' own.
  std::map<std::pair<std::string_view, std::string_view>, std::vector<const MatchRecord*>>
      m_meetings;
};
