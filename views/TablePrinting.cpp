// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TablePrinting.h"

#include <QHeaderView>
#include <QPainter>

#include "views/ListViewEx.h"

namespace {
constexpr int kHeaderMargin = 6;  // as the cells, text inset from the left edge
}

CTablePrintout::CTablePrintout(const CListViewEx& view) : m_view(view) {
  const CListTable* table = view.Table();
  for (int column = 0; table && column < table->ColumnCount(); ++column) {
    m_widths << view.header()->sectionSize(column);
    m_tableWidth += m_widths.back();
  }
  m_rowHeight = view.RowHeight();
}

int CTablePrintout::Paginate(const QSizeF& area) {
  const CListTable* table = m_view.Table();
  m_pages = LayoutTablePages(m_tableWidth, m_rowHeight, table ? table->RowCount() : 0, area.width(),
                             area.height());
  return m_pages.pageCount;
}

void CTablePrintout::DrawHeader(QPainter& painter) const {
  const CListTable* table = m_view.Table();
  painter.fillRect(QRect(0, 0, m_tableWidth, m_rowHeight), QColor(0xE8, 0xE8, 0xE8));
  int left = 0;
  for (int column = 0; column < m_widths.size(); ++column) {
    const QRect cell(left, 0, m_widths[column], m_rowHeight);
    painter.drawText(cell.adjusted(kHeaderMargin, 0, -kHeaderMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromUtf8(table->Columns()[column].title));
    left += m_widths[column];
  }
  painter.drawLine(0, m_rowHeight, m_tableWidth, m_rowHeight);
}

void CTablePrintout::DrawPage(QPainter& painter, const QSizeF&, int page) {
  if (!m_view.Table()) return;
  painter.save();
  painter.scale(m_pages.scale, m_pages.scale);
  painter.setFont(m_view.font());
  painter.setPen(Qt::black);
  DrawHeader(painter);
  int top = m_rowHeight;
  for (int row = m_pages.FirstRow(page); row < m_pages.EndRow(page); ++row) {
    int left = 0;
    for (int column = 0; column < m_widths.size(); ++column) {
      m_view.DrawCellText(&painter, QRect(left, top, m_widths[column], m_rowHeight), row, column);
      left += m_widths[column];
    }
    top += m_rowHeight;
  }
  painter.restore();
}
