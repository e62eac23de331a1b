// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PagePrinting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "platform/Platform.h"
#include "platform/UiFonts.h"
#include "views/TablePages.h"

namespace {

// Heading and footer lines, in screen pixels, each with a gap to the body.
constexpr double kLineGap = 8;

void DrawFrame(QPainter& painter, const QRectF& page, const QString& caption, int index,
               int count) {
  const LocalDate today = Platform().Today();
  // The height is taken from the regular font, before the bold copy is set for the caption.
  // Restoring the painter afterwards returns the footer to the regular font.
  const double line = QFontMetricsF(painter.font()).height();
  const QRectF heading(page.left(), page.top(), page.width(), line);
  const QRectF footer(page.left(), page.bottom() - line, page.width(), line);
  QFont bold = painter.font();
  bold.setBold(true);
  painter.save();
  painter.setFont(bold);
  painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
  painter.restore();
  painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(PrintDateText(today.year, today.month, today.day)));
  painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(PageNumberText(index, count)));
}

}  // namespace

void PrintPages(QPrinter& printer, const QString& caption, CPrintedBody& body, double screenDpi) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  // Everything is laid out in screen pixels and scaled to the printer's resolution.
  const double scale = printer.resolution() / screenDpi;
  painter.scale(scale, scale);
  painter.setFont(DisplayFont());
  const QRectF page(QPointF(0, 0), QSizeF(painter.viewport().size()) / scale);
  const double line = QFontMetricsF(painter.font()).height() + kLineGap;
  const QRectF area = page.adjusted(0, line, 0, -line);
  // The body is paginated for the same area size that DrawPage() gets later. A body without pages
  // still prints one sheet with heading and footer.
  const int count = std::max(1, body.Paginate(area.size()));
  for (int index = 0; index < count; ++index) {
    // Beginning the painter has already opened the first page, so a new one is needed only from
    // the second on.
    if (index > 0) printer.newPage();
    DrawFrame(painter, page, caption, index, count);
    // The shift and the clip apply to the body alone; left in place, they would displace and cut
    // off the next page's heading and footer.
    painter.save();
    painter.translate(area.topLeft());
    painter.setClipRect(QRectF(QPointF(0, 0), area.size()));
    body.DrawPage(painter, area.size(), index);
    painter.restore();
  }
}
