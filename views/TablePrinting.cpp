// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TablePrinting.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "platform/Cp932.h"
#include "views/CellLook.h"
#include "views/ListViewEx.h"

namespace {
constexpr int kHeaderMargin = 6;  // as the cells, text inset from the left edge
}

// Widths grow in two steps: here to the wider of the screen section and the title, then in
// TakeCells to the widest cell. The total is therefore summed last. A view without a table leaves
// m_columns empty, and DrawPage then draws nothing.
CTablePrintout::CTablePrintout(const CListViewEx& view)
    : m_font(view.font()), m_rowHeight(view.RowHeight()) {
  const CListTable* table = view.Table();
  if (!table) return;
  const QFontMetrics metrics(m_font);
  for (int column = 0; column < table->ColumnCount(); ++column) {
    // Skipping hidden columns makes the position k in m_columns and m_widths differ from the
    // table's own column number, which Column::index keeps for calls to the table and CellMargin.
    if (view.header()->isSectionHidden(column)) continue;
    const ListColumn& info = table->Columns()[column];
    m_columns.push_back({column, QString::fromUtf8(info.title), AlignmentOf(info.align)});
    m_widths << std::max(view.header()->sectionSize(column),
                         metrics.horizontalAdvance(m_columns.back().title) + 2 * kHeaderMargin);
  }
  TakeCells(*table);
  for (int width : m_widths) m_tableWidth += width;
}

// The texts whole, decoded once, and the widths that show them whole.
void CTablePrintout::TakeCells(const CListTable& table) {
  Cp932Converter converter;
  const QFontMetrics metrics(m_font);
  m_rowCount = table.RowCount();
  m_linesPerRow = std::max(1, table.LinesPerRow());
  m_cells.reserve(static_cast<std::size_t>(m_rowCount) * m_columns.size());
  m_pageStarts.resize(m_rowCount);
  for (int row = 0; row < m_rowCount; ++row) {
    for (std::size_t k = 0; k < m_columns.size(); ++k) {
      const int column = m_columns[k].index;
      QStringList lines;
      const std::vector<std::string> parts =
          m_linesPerRow == 1 ? std::vector{table.Cell(row, column)} : table.LinesOf(row, column);
      for (const std::string& part : parts) {
        lines << converter.Decode(part);
        // CellMargin covers both sides together; DrawRow insets half of it on each side.
        const int needed = metrics.horizontalAdvance(lines.back()) + CellMargin(column);
        m_widths[static_cast<int>(k)] = std::max(m_widths[static_cast<int>(k)], needed);
      }
      m_cells.push_back(lines);
    }
    const int first = m_columns.empty() ? -1 : m_columns[0].index;
    const std::string& label = table.CellStartingAPage(row, first);
    // A label equal to the cell is not stored, so the entry stays a null string, which
    // PrintedLines reads as "show the cell itself".
    if (first >= 0 && label != table.Cell(row, first)) m_pageStarts[row] = converter.Decode(label);
  }
}

// Has to run before pages are drawn: DrawPage takes its scale and row range from m_pages, and
// PrintedLines its page starts. A new area may move the page breaks and so the repeated labels.
int CTablePrintout::Paginate(const QSizeF& area) {
  m_pages = LayoutTablePages(m_tableWidth, m_rowHeight, m_rowCount, area.width(), area.height());
  return m_pages.pageCount;
}

void CTablePrintout::DrawHeader(QPainter& painter) const {
  painter.fillRect(QRect(0, 0, m_tableWidth, m_rowHeight), QColor(0xE8, 0xE8, 0xE8));
  int left = 0;
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    const QRect cell(left, 0, m_widths[static_cast<int>(k)], m_rowHeight);
    painter.drawText(cell.adjusted(kHeaderMargin, 0, -kHeaderMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_columns[k].title);
    left += cell.width();
  }
  painter.drawLine(0, m_rowHeight, m_tableWidth, m_rowHeight);
}

QStringList CTablePrintout::PrintedLines(int row, int k) const {
  // With 20 rows a page, rows 0, 20 and 40 open a page, and only their first printed column can
  // show the block label.
  const bool firstOnPage = row % m_pages.rowsPerPage == 0;
  if (k == 0 && firstOnPage && !m_pageStarts[row].isNull()) return {m_pageStarts[row]};
  // With 3 printed columns, row 2 and k = 1 are found at 2 * 3 + 1 = 7.
  return m_cells[row * m_columns.size() + k];
}

void CTablePrintout::DrawRow(QPainter& painter, int row, int top) const {
  int left = 0;
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    const int width = m_widths[static_cast<int>(k)];
    const int inset = CellMargin(m_columns[k].index) / 2;
    // One line is centred in the row, several fill its lines from the top, as on screen.
    const QStringList lines = PrintedLines(row, static_cast<int>(k));
    // In a row 36 high with 3 lines, a cell of several lines gets 12 for each, while a cell with a
    // single line is centred in the whole 36.
    const int lineHeight = lines.size() == 1 ? m_rowHeight : m_rowHeight / m_linesPerRow;
    for (int n = 0; n < lines.size() && n < m_linesPerRow; ++n) {
      painter.drawText(
          QRect(left, top + n * lineHeight, width, lineHeight).adjusted(inset, 0, -inset, 0),
          m_columns[k].alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
          lines[n]);
    }
    left += width;
  }
}

void CTablePrintout::DrawPage(QPainter& painter, const QSizeF&, int page) {
  if (m_columns.empty()) return;
  painter.save();
  // From here on all coordinates are screen pixels, and the painter's scale shrinks them to the
  // page; save and restore give the caller its painter back unchanged.
  painter.scale(m_pages.scale, m_pages.scale);
  painter.setFont(m_font);
  painter.setPen(Qt::black);
  DrawHeader(painter);
  // The header fills the one row's height that LayoutTablePages set aside on every page.
  int top = m_rowHeight;
  for (int row = m_pages.FirstRow(page); row < m_pages.EndRow(page); ++row) {
    DrawRow(painter, row, top);
    top += m_rowHeight;
  }
  painter.restore();
}
