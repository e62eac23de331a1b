// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ListModel.h"

#include "platform/Cp932.h"
#include "views/ListTable.h"

void CListModel::SetTable(const CListTable* table) {
  beginResetModel();
  m_table = table;
  endResetModel();
}

void CListModel::CellsChanged() {
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int CListModel::rowCount(const QModelIndex& parent) const {
  return m_table && !parent.isValid() ? m_table->RowCount() : 0;
}

int CListModel::columnCount(const QModelIndex& parent) const {
  return m_table && !parent.isValid() ? m_table->ColumnCount() : 0;
}

QVariant CListModel::data(const QModelIndex& index, int role) const {
  if (!m_table || !index.isValid() || role != Qt::DisplayRole) return {};
  return FromCp932(m_table->Cell(index.row(), index.column()));
}

QVariant CListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!m_table || orientation != Qt::Horizontal || section < 0 || section >= m_table->ColumnCount())
    return {};
  if (role == Qt::DisplayRole) return QString::fromUtf8(m_table->Columns()[section].title);
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}
