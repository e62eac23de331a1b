// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a season list view as the cell texts it shows (Shift-JIS bytes), with
// the column table and the reaction to a header click. The widgets only paint these.
#pragma once

#include <string>
#include <vector>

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
// league matches it shows (several in a grid cell), or nothing.
struct CellLinks {
  std::string club;
  std::vector<MatchLink> matches;
};

class CListTable {
 public:
  virtual ~CListTable() = default;

  const std::vector<ListColumn>& Columns() const { return m_columns; }
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  int RowCount() const { return m_rowCount; }
  // Empty for a cell outside the table.
  const std::string& Cell(int row, int column) const;

  // A click on the header of `column`: sorts, restores the file order or refuses.
  virtual void SortByColumn(int column) = 0;

  // What the cell at the row and column shown leads to; nothing in the base.
  virtual CellLinks LinksAt(int row, int column) const;

  // Lines a row is drawn in; one in the base.
  virtual int LinesPerRow() const { return 1; }
  // The lines of a cell as drawn (its text, as copied, stays one line): one is centred
  // in the row, several fill its lines from the top. The base: the cell's text alone.
  virtual std::vector<std::string> CellLines(int row, int column) const;
  // The first column stays in place while the others scroll sideways; not in the base.
  virtual bool FrozenFirstColumn() const { return false; }

 protected:
  explicit CListTable(std::vector<ListColumn> columns) : m_columns(std::move(columns)) {}
  // Makes `rowCount` rows of empty cells.
  void ResetRows(int rowCount);
  // Writes a cell; a row or column outside the table is ignored.
  void SetCell(int row, int column, std::string text);

 private:
  std::vector<ListColumn> m_columns;
  int m_rowCount = 0;
  std::vector<std::string> m_cells;  // row-major
};

// The identity order 0 .. count - 1.
std::vector<int> IdentityOrder(int count);
