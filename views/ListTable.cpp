// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ListTable.h"

#include <algorithm>
#include <numeric>

// Keeps the cells of a table in one row-major array and shows either all rows or those holding the
// chosen club. Callers pass shown row numbers, which WholeRow turns into rows of the whole table.
// The list of shown rows is rebuilt on demand after a cell, the row count or the club changes.
// While this guard lives, the filter is off, so that the virtual methods of derived tables work on
// whole-table rows; it restores the former state, which lets guards nest.
class CListTable::WholeTable {
 public:
  explicit WholeTable(const CListTable& table) : m_table(table), m_was(table.m_whole) {
    m_table.m_whole = true;
  }
  ~WholeTable() { m_table.m_whole = m_was; }
  WholeTable(const WholeTable&) = delete;
  WholeTable& operator=(const WholeTable&) = delete;

 private:
  const CListTable& m_table;
  bool m_was;
};

int CListTable::RowCount() const {
  return Filtered() ? static_cast<int>(Shown().size()) : m_rowCount;
}

const std::string& CListTable::Cell(int row, int column) const {
  return RawCell(WholeRow(row), column);
}

int CListTable::WholeRow(int row) const {
  if (!Filtered()) return row;
  const std::vector<int>& shown = Shown();
  return row >= 0 && row < static_cast<int>(shown.size()) ? shown[row] : -1;
}

const std::string& CListTable::RawCell(int row, int column) const {
  static const std::string kEmpty;
  if (row < 0 || row >= m_rowCount || column < 0 || column >= ColumnCount()) return kEmpty;
  // With 5 columns, row 2, column 3 is at 2 * 5 + 3 = 13.
  return m_cells[static_cast<std::size_t>(row) * m_columns.size() + column];
}

void CListTable::ResetRows(int rowCount) {
  m_rowCount = rowCount > 0 ? rowCount : 0;
  m_cells.assign(static_cast<std::size_t>(m_rowCount) * m_columns.size(), std::string());
  m_shownStale = true;
}

void CListTable::SetCell(int row, int column, std::string text) {
  if (row < 0 || row >= m_rowCount || column < 0 || column >= ColumnCount()) return;
  m_cells[static_cast<std::size_t>(row) * m_columns.size() + column] = std::move(text);
  m_shownStale = true;
}

CellLinks CListTable::LinksAt(int, int) const { return {}; }

std::vector<std::string> CListTable::CellLines(int row, int column) const {
  return {Cell(row, column)};
}

void CListTable::SetClubFilter(std::string club) {
  m_club = std::move(club);
  m_shownStale = true;
}

const std::vector<int>& CListTable::Shown() const {
  if (!m_shownStale) return m_shown;
  m_shown.clear();
  for (int row = 0; row < m_rowCount; ++row) {
    for (int column = 0; column < ColumnCount(); ++column) {
      if (UnpaddedCell(RawCell(row, column)) == m_club) {
        m_shown.push_back(row);
        // A row with the club in two cells is still listed once.
        break;
      }
    }
  }
  m_shownStale = false;
  return m_shown;
}

// Searches the cells directly, whatever club is chosen now. Empty and repeated names are dropped.
std::vector<std::string> CListTable::ClubsAmong(const std::vector<std::string>& clubs) const {
  std::vector<std::string> held;
  for (const std::string& club : clubs) {
    if (club.empty() || std::find(held.begin(), held.end(), club) != held.end()) continue;
    bool found = false;
    for (std::size_t cell = 0; !found && cell < m_cells.size(); ++cell) {
      found = UnpaddedCell(m_cells[cell]) == club;
    }
    if (found) held.push_back(club);
  }
  return held;
}

int CListTable::IdentityOf(int row) const {
  const int whole = WholeRow(row);
  return whole < 0 ? -1 : RowIdentity(whole);
}

int CListTable::RowOfIdentity(int identity) const {
  for (int row = 0; row < RowCount(); ++row) {
    if (IdentityOf(row) == identity) return row;
  }
  return -1;
}

void CListTable::SortShown(int column) {
  // SortByColumn then sees every row through RowCount and Cell, not just those of the chosen club.
  const WholeTable whole(*this);
  SortByColumn(column);
}

CellLinks CListTable::LinksOf(int row, int column) const {
  // The row must be translated before the guard exists, since WholeRow returns its argument
  // unchanged while the filter is off. With rows 2, 5 and 9 shown, row 1 becomes 5 here.
  const int whole = WholeRow(row);
  const WholeTable asWhole(*this);
  return LinksAt(whole, column);
}

std::vector<std::string> CListTable::LinesOf(int row, int column) const {
  const int whole = WholeRow(row);
  const WholeTable asWhole(*this);
  return CellLines(whole, column);
}

std::string_view UnpaddedCell(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // For "  12 " first is 2 and the last non-space is at 3, so 3 - 2 + 1 = 2 bytes remain.
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

const std::string& CListTable::CellStartingAPage(int row, int column) const {
  const auto blank = [](const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
  };
  // Climbs through the whole table, not the shown rows, because the filter may hide the row that
  // names the block. If row 4 has the label and 5 to 7 are blank, row 7 gives the text of row 4.
  int label = WholeRow(row);
  if (column == m_blockLabelColumn && label >= 0 && label < m_rowCount) {
    while (label > 0 && blank(RawCell(label, column))) --label;
  }
  return RawCell(label, column);
}

std::vector<int> IdentityOrder(int count) {
  std::vector<int> order(count > 0 ? count : 0);
  std::iota(order.begin(), order.end(), 0);
  return order;
}
