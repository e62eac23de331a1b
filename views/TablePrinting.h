// SPDX-License-Identifier: GPL-3.0-or-later
// The printed body of a list view: its table as shown (column widths, cell texts and
// their alignment and shortening), the header line repeated on every page, scaled
// down to the page width when the columns are wider.
#pragma once

#include <QList>

#include "views/PagePrinting.h"
#include "views/TablePages.h"

class CListViewEx;

class CTablePrintout final : public CPrintedBody {
 public:
  explicit CTablePrintout(const CListViewEx& view);

  int Paginate(const QSizeF& area) override;
  void DrawPage(QPainter& painter, const QSizeF& area, int page) override;

  const TablePages& Pages() const { return m_pages; }

 private:
  void DrawHeader(QPainter& painter) const;

  const CListViewEx& m_view;
  QList<int> m_widths;  // of the columns, in screen pixels
  int m_tableWidth = 0;
  int m_rowHeight = 0;
  TablePages m_pages;
};
