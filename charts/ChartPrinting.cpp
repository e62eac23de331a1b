// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartPrinting.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "charts/ChartWidget.h"

// Lays the chart out in screen pixels over the page and scales that to the printer's
// resolution, so that fonts and lines keep their screen proportions.
PrintJob ChartPrintJob(const CChartWidget& chart) {
  return [&chart](QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double scale = double(printer.resolution()) / std::max(chart.logicalDpiX(), 1);
    painter.scale(scale, scale);
    chart.Render(painter, QSizeF(page.width() / scale, page.height() / scale));
  };
}
