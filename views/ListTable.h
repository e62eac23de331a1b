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
