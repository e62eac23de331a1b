// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ListModel.h"

#include <QSize>

#include "platform/Cp932.h"
#include "views/ListTable.h"

void CListModel::SetTable(const CListTable* table) {
  beginResetModel();
  m_table = table;
  endResetModel();
}

// A layout change, not dataChanged over every cell: for that, Qt works out the
// rectangle of each cell, most of the cost of a header click. Persistent indexes
// (the selection, the current row) keep their row numbers, as they did.
void CListModel::CellsChanged() {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CListModel::rowCount(const QModelIndex& parent) const {
  return m_table && !parent.isValid() ? m_table->RowCount() : 0;
}

int CListModel::columnCount(const QModelIndex& parent) const {
  return m_table && !parent.isValid() ? m_table->ColumnCount() : 0;
}

QVariant CListModel::data(const QModelIndex& index, int role) const {
  if (!m_table || !index.isValid()) return {};
  if (role == Qt::SizeHintRole && m_rowHeight > 0) return QSize(0, m_rowHeight);
  if (role != Qt::DisplayRole) return {};
  return FromCp932(m_table->Cell(index.row(), index.column()));
}

QVariant CListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!m_table || orientation != Qt::Horizontal || section < 0 || section >= m_table->ColumnCount())
    return {};
  if (role == Qt::DisplayRole) return QString::fromUtf8(m_table->Columns()[section].title);
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}
