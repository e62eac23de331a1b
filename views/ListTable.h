// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a season list view as the cell texts it shows (Shift-JIS bytes), with
// the column table and the reaction to a header click. The widgets only paint these.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "season/ViewKinds.h"

enum class CellAlign { kLeft, kRight, kCenter };

struct ListColumn {
  const char* title;  // UTF-8, the program's own text
  int widthChars;     // in average character widths of the list font
  CellAlign align = CellAlign::kLeft;
};

// A league match a cell leads to: the round results dialog opens on it.
struct MatchLink {
  int comp = 0;
  int roundNo = 0;
  std::string homeTeam;  // Shift-JIS, as in the match file
  std::string awayTeam;
  std::string label;  // the cell's text for it, to choose among several
};

// What a double-click on a cell opens: a club's season (club not empty), or the
// league matches it shows (several in a grid cell), or a view of the season (the
// overview's lines), or nothing.
struct CellLinks {
  CellLinks() = default;
  CellLinks(std::string club, std::vector<MatchLink> matches = {})
      : club(std::move(club)), matches(std::move(matches)) {}

  std::string club;
  std::vector<MatchLink> matches;
  ViewKey view;
};

class CListTable {
 public:
  virtual ~CListTable() = default;

  const std::vector<ListColumn>& Columns() const { return m_columns; }
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  // The rows shown: all of them, or those of the club chosen.
  int RowCount() const;
  // Of the rows shown; empty for a cell outside them.
  const std::string& Cell(int row, int column) const;

  // A click on the header of `column`: sorts, restores the file order or refuses.
  virtual void SortByColumn(int column) = 0;

  // What the cell at the row and column of the whole table leads to; nothing in the base.
  virtual CellLinks LinksAt(int row, int column) const;

  // Lines a row is drawn in; one in the base. (CellLines takes a row of the whole table.)
  virtual int LinesPerRow() const { return 1; }
  // The lines of a cell as drawn (its text, as copied, stays one line): one is centred
  // in the row, several fill its lines from the top. The base: the cell's text alone.
  virtual std::vector<std::string> CellLines(int row, int column) const;
  // The note a list shows while it has no rows (UTF-8); none in the base.
  virtual std::string EmptyNote() const { return {}; }
  // The first column stays in place while the others scroll sideways; not in the base.
  virtual bool FrozenFirstColumn() const { return false; }

  // The club chooser: with a club chosen (Shift-JIS; empty for none) only the rows
  // holding a cell equal to its name (without the column's padding) are shown, in
  // their order; sorts keep the choice, and copy, CSV and print give what is shown.
  void SetClubFilter(std::string club);
  const std::string& ClubFilter() const { return m_club; }
  // The names among `clubs` that some row of the whole table holds, in that order.
  std::vector<std::string> ClubsAmong(const std::vector<std::string>& clubs) const;
  // A header click on the rows shown.
  void SortShown(int column);
  // What the cell at the row shown and the column leads to, and the lines it is
  // drawn in.
  CellLinks LinksOf(int row, int column) const;
  std::vector<std::string> LinesOf(int row, int column) const;
  // What the row shown holds, the same in the table counted again as of another day
  // for as long as the row is there; -1 outside the rows. The row shown of an
  // identity, or -1.
  int IdentityOf(int row) const;
  int RowOfIdentity(int identity) const;

  // The cell as the first row of a printed page shows it: a table in blocks (the rounds
  // of a standings or match table) names the block there, though the row on screen
  // leaves that to the block's first row.
  const std::string& CellStartingAPage(int row, int column) const;

 protected:
  explicit CListTable(std::vector<ListColumn> columns) : m_columns(std::move(columns)) {}
  // Makes `rowCount` rows of empty cells.
  void ResetRows(int rowCount);
  // Writes a cell; a row or column outside the table is ignored.
  void SetCell(int row, int column, std::string text);
  // `column` names each block of rows in the block's first row and is blank below it.
  void SetBlockLabelColumn(int column) { m_blockLabelColumn = column; }
  // The identity of a row of the whole table: the row itself in the base.
  virtual int RowIdentity(int wholeRow) const { return wholeRow; }

 private:
  // The tables fill, sort and link their rows as a whole: while they do, the
  // choice of club is set aside.
  class WholeTable;
  bool Filtered() const { return !m_club.empty() && !m_whole; }
  const std::vector<int>& Shown() const;
  // The row of the whole table behind row `row` shown; -1 outside them.
  int WholeRow(int row) const;
  const std::string& RawCell(int row, int column) const;

  std::vector<ListColumn> m_columns;
  int m_rowCount = 0;
  int m_blockLabelColumn = -1;
  std::vector<std::string> m_cells;  // row-major
  std::string m_club;
  mutable bool m_whole = false;
  mutable bool m_shownStale = true;
  mutable std::vector<int> m_shown;  // rows of the whole table holding the club
};

// A cell's text without the ASCII spaces that pad it to its column ("%3d"); a space
// is never the trail byte of a Shift-JIS character, so trimming bytes is safe.
std::string_view UnpaddedCell(std::string_view cell);

// The identity order 0 .. count - 1.
std::vector<int> IdentityOrder(int count);
