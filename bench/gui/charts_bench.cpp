// SPDX-License-Identifier: GPL-3.0-or-later
// The charts of the shipped season at 1400 x 1000: composing and painting the J2
// position chart (12 lines over 44 rounds) and the J1 year chart (16 lines over 30),
// and the repaint after the pointer moves to another point. A competition's club rounds
// are made at the first compose of the day and shared by the composes after it (for the
// J1 year, 1.8 M instructions, about 0.6 ms, when made). Goal for the J1 year: the plain
// reference's 24 ms. Earlier, rounds made at each compose: 10.1 ms, then 5.9 to 8.0 ms.
// Before: 5.6 to 6.9 ms. After (painted straight into the drawing): 4.9 to 6.0 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "charts/ChartPainter.h"
#include "charts/ChartTitles.h"
#include "charts/ChartView.h"
#include "charts/SeasonCharts.h"
#include "season/SeasonData.h"

namespace {

const CSeasonData& Store() {
  static const CSeasonData store(nullptr, KELVORA_SOURCE_DIR);
  return store;
}

void ComposeAndPaint(benchmark::State& state, const char* title) {
  const ChartTexts texts(ChartFont());
  QImage image(1400, 1000, QImage::Format_RGB32);
  for (auto _ : state) {
    const ChartModel model = ComposeSeasonChart(Store(), ResolveChartTitle(title), title);
    const ChartGeometry geometry(model, image.width(), image.height(), texts);
    QPainter painter(&image);
    PaintChart(painter, model, geometry, texts, {});
  }
}

void BM_ChartJ2PositionsComposeAndPaint(benchmark::State& state) {
  ComposeAndPaint(state, "2001J2順位推移");
}

void BM_ChartJ1YearPositionsComposeAndPaint(benchmark::State& state) {
  ComposeAndPaint(state, "2001J1年間順位推移");
}

// The pointer goes from one point to another: hit test, hover text and the repaint.
void BM_ChartHoverRepaint(benchmark::State& state) {
  CChartView view(&Store(), nullptr);
  view.resize(1400, 1000);
  view.ShowChart(QString::fromUtf8("2001J2順位推移"));
  view.show();
  benchmark::DoNotOptimize(view.grab());
  const ChartGeometry& g = view.Geometry();
  const auto& points = view.Model().series[1].points;
  const QPointF spots[] = {{g.X(points[10].x), g.Y(points[10].y)},
                           {g.X(points[30].x), g.Y(points[30].y)}};
  int k = 0;
  for (auto _ : state) {
    const QPointF at = spots[k ^= 1];
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    benchmark::DoNotOptimize(view.grab());
  }
}

}  // namespace

BENCHMARK(BM_ChartJ2PositionsComposeAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartJ1YearPositionsComposeAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartHoverRepaint)->Unit(benchmark::kMillisecond);
