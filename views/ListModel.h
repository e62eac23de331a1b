// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt model over a list table: decoded cell texts and column titles. The rows are
// painted by CListViewEx from the table itself; the model gives Qt the shape.
#pragma once

#include <QAbstractTableModel>

class CListTable;

class CListModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Shows `table` (not owned; nullptr for none).
  void SetTable(const CListTable* table);
  // The table's rows changed order (or texts), not their number or columns.
  void CellsChanged();
  // Every row this many pixels high; 0 for the height of a line of text.
  void SetRowHeight(int pixels) { m_rowHeight = pixels; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const CListTable* m_table = nullptr;
  int m_rowHeight = 0;
};
