// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartPrinting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "charts/ChartWidget.h"
#include "platform/UiSeam.h"
#include "textdoc/TextPrinting.h"

namespace {

// Lays the chart out in screen pixels over the page and scales that to the printer's
// resolution, so that fonts and lines keep their screen proportions.
void Print(const CChartWidget& chart, QPrinter& printer) {
  printer.setDocName(chart.Title());
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  const double scale = printer.resolution() / std::max(chart.logicalDpiX(), 1);
  painter.scale(scale, scale);
  chart.Render(painter, QSizeF(page.width() / scale, page.height() / scale));
}

}  // namespace

void PrintChartWithDialog(CChartWidget& chart) {
  QPrintDialog dialog(&CurrentPrinter(), &chart);
  dialog.setWindowTitle(QString::fromUtf8("印刷"));
  if (Ui().RunModal(dialog) == QDialog::Accepted) Print(chart, CurrentPrinter());
}

void PrintChartDirect(CChartWidget& chart) {
  QPrinter& printer = CurrentPrinter();
  if (QPrinterInfo::availablePrinterNames().isEmpty() && printer.outputFileName().isEmpty()) {
    Ui().ShowMessage(&chart, QString::fromUtf8("印刷に使うプリンタがありません。"));
    return;
  }
  Print(chart, printer);
}

void PrintChartPreview(CChartWidget& chart) {
  QPrintPreviewDialog dialog(&CurrentPrinter(), &chart);
  dialog.setWindowTitle(QString::fromUtf8("印刷プレビュー"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &chart,
                   [&chart](QPrinter* printer) { Print(chart, *printer); });
  Ui().RunModal(dialog);
}
