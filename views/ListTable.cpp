// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ListTable.h"

#include <numeric>

const std::string& CListTable::Cell(int row, int column) const {
  static const std::string kEmpty;
  if (row < 0 || row >= m_rowCount || column < 0 || column >= ColumnCount()) return kEmpty;
  return m_cells[static_cast<std::size_t>(row) * m_columns.size() + column];
}

void CListTable::ResetRows(int rowCount) {
  m_rowCount = rowCount > 0 ? rowCount : 0;
  m_cells.assign(static_cast<std::size_t>(m_rowCount) * m_columns.size(), std::string());
}

void CListTable::SetCell(int row, int column, std::string text) {
  if (row < 0 || row >= m_rowCount || column < 0 || column >= ColumnCount()) return;
  m_cells[static_cast<std::size_t>(row) * m_columns.size() + column] = std::move(text);
}

CellLinks CListTable::LinksAt(int, int) const { return {}; }

std::vector<std::string> CListTable::CellLines(int row, int column) const {
  return {Cell(row, column)};
}

std::vector<int> IdentityOrder(int count) {
  std::vector<int> order(count > 0 ? count : 0);
  std::iota(order.begin(), order.end(), 0);
  return order;
}
