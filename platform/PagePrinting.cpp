// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PagePrinting.h"

#include <QFontMetricsF>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>

#include "platform/PageTexts.h"
#include "platform/Platform.h"
#include "platform/UiFonts.h"

namespace {

// Heading and footer lines, in screen pixels, each with a gap to the body.
constexpr double kLineGap = 8;

// The bold font is set between save and restore, so the footer and body drawn afterwards keep the
// plain one. The line height is taken from the plain font, as in PrintPages, which reserves the
// room.
void DrawHeading(QPainter& painter, const QRectF& page, const QString& caption) {
  const double line = QFontMetricsF(painter.font()).height();
  QFont bold = painter.font();
  bold.setBold(true);
  painter.save();
  painter.setFont(bold);
  painter.drawText(QRectF(page.left(), page.top(), page.width(), line),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
  painter.restore();
}

// Both texts share one rectangle, a line high at the bottom of the page; the gap reserved by
// PrintPages lies above it.
void DrawFooter(QPainter& painter, const QRectF& page, int index, int count) {
  const LocalDate today = Platform().Today();
  const double line = QFontMetricsF(painter.font()).height();
  const QRectF footer(page.left(), page.bottom() - line, page.width(), line);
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
  // Dividing by the scale gives the page in screen pixels: at 600 dpi for a 96 dpi screen the
  // scale is 6.25, and 4800 device pixels become 768.
  const QRectF page(QPointF(0, 0), QSizeF(painter.viewport().size()) / scale);
  const double line = QFontMetricsF(painter.font()).height() + kLineGap;
  const QRectF area = page.adjusted(0, caption.isEmpty() ? 0 : line, 0, -line);
  // Pagination comes before any drawing, since the footer of the first page already needs the
  // count.
  const int count = std::max(1, body.Paginate(area.size()));
  // The print dialog's page numbers count from 1; no range means every page.
  const QPageRanges chosen = printer.pageRanges();
  bool first = true;
  for (int index = 0; index < count; ++index) {
    if (!chosen.isEmpty() && !chosen.contains(index + 1)) continue;
    // The painter starts out on the first sheet, so a new one is begun only between printed pages:
    // a range of 3-4 puts no blank sheet before page 3.
    if (!first) printer.newPage();
    first = false;
    if (!caption.isEmpty()) DrawHeading(painter, page, caption);
    DrawFooter(painter, page, index, count);
    // The shift and the clip hold for one body only; without the restore the next heading and
    // footer would be drawn in body coordinates.
    painter.save();
    painter.translate(area.topLeft());
    painter.setClipRect(QRectF(QPointF(0, 0), area.size()));
    body.DrawPage(painter, area.size(), index);
    painter.restore();
  }
}
