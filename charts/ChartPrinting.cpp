// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartPrinting.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "charts/ChartWidget.h"
#include "platform/PagePrinting.h"

namespace {

// One page: the chart laid out in screen pixels over the body area (scaled to the
// printer's resolution by the page), so that fonts and lines keep their screen
// proportions. The chart draws its own title.
class CChartPrintout final : public CPrintedBody {
 public:
  explicit CChartPrintout(const CChartWidget& chart) : m_chart(chart) {}
  int Paginate(const QSizeF&) override { return 1; }
  void DrawPage(QPainter& painter, const QSizeF& area, int) override {
    m_chart.Render(painter, area);
  }

 private:
  const CChartWidget& m_chart;
};

}  // namespace

PrintJob ChartPrintJob(const CChartWidget& chart) {
  return [&chart](QPrinter& printer) {
    CChartPrintout printout(chart);
    PrintPages(printer, QString(), printout, std::max(chart.logicalDpiX(), 1));
  };
}
