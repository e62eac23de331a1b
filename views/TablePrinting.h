// SPDX-License-Identifier: GPL-3.0-or-later
// The printed body of a list view: its table with every cell whole (as copy and CSV
// give it), each column at least as wide as on screen, the header line repeated on
// every page and the label of a block (節) repeated where a page starts inside it,
// scaled down to the page width when the columns are wider. It copies what it prints
// when made, so that printing leaves the view as it is.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/PagePrinting.h"
#include "views/TablePages.h"

class CListTable;
class CListViewEx;

class CTablePrintout final : public CPrintedBody {
 public:
  explicit CTablePrintout(const CListViewEx& view);

  int Paginate(const QSizeF& area) override;
  void DrawPage(QPainter& painter, const QSizeF& area, int page) override;

  const TablePages& Pages() const { return m_pages; }
  // The printed widths of the columns, in screen pixels.
  const QList<int>& Widths() const { return m_widths; }
  // The lines of printed column `k` in `row`, as the pages laid out last show them.
  QStringList PrintedLines(int row, int k) const;

 private:
  struct Column {
    int index;  // in the table
    QString title;
    Qt::Alignment alignment;
  };
  void TakeCells(const CListTable& table);
  void DrawHeader(QPainter& painter) const;
  void DrawRow(QPainter& painter, int row, int top) const;

  QFont m_font;
  std::vector<Column> m_columns;      // the columns shown on screen
  QList<int> m_widths;                // of m_columns, in screen pixels
  std::vector<QStringList> m_cells;   // row-major, m_columns.size() a row: a cell's lines
  std::vector<QString> m_pageStarts;  // per row, the block label a page starting there
                                      // shows instead of the first cell (null: none)
  int m_tableWidth = 0;
  int m_rowHeight = 0;
  int m_rowCount = 0;
  int m_linesPerRow = 1;
  TablePages m_pages;
};
