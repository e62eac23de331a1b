// SPDX-License-Identifier: GPL-3.0-or-later
// A real list widget at 1000 rows on the offscreen platform: the fill (model and first
// paint of a 1200 x 900 window), a header click (sort and repaint, also as the model
// announced it before) and a bare repaint. The cells' texts come from layouts kept per
// text: before, the fill took 3.0 to 3.3 ms and the repaint 2.3 to 2.4 ms; after, 2.0 to
// 2.1 ms and 1.4 to 1.6 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "../core/views_bench_data.h"
#include "views/ListViewEx.h"

namespace {

class BenchView final : public CListViewEx {
 public:
  using CListViewEx::MutableTable;
  using CListViewEx::SetTable;
};

void BM_ListWidgetFill(benchmark::State& state) {
  const std::vector<MatchRecord> matchSlots = viewsbench::MatchSlots();
  BenchView view;
  view.resize(1200, 900);
  view.show();
  for (auto _ : state) {
    view.SetTable(std::make_unique<CMatchTable>(matchSlots, 8));
    benchmark::DoNotOptimize(view.viewport()->grab());
  }
}

void BM_ListWidgetSortClick(benchmark::State& state) {
  BenchView view;
  view.resize(1200, 900);
  view.show();
  view.SetTable(std::make_unique<CMatchTable>(viewsbench::MatchSlots(), 8));
  int column = 6;
  for (auto _ : state) {
    view.SortByColumn(column);
    benchmark::DoNotOptimize(view.viewport()->grab());
    column = column == 6 ? 0 : 6;  // sort, then restore, then sort again
  }
}

// The same click as the model told it before, for the ratio: every cell changed.
void BM_ListWidgetSortClickEveryCellChanged(benchmark::State& state) {
  BenchView view;
  view.resize(1200, 900);
  view.show();
  view.SetTable(std::make_unique<CMatchTable>(viewsbench::MatchSlots(), 8));
  QAbstractItemModel* model = view.model();
  int column = 6;
  for (auto _ : state) {
    view.MutableTable()->SortByColumn(column);
    emit model->dataChanged(model->index(0, 0),
                            model->index(model->rowCount() - 1, model->columnCount() - 1));
    view.viewport()->update();
    benchmark::DoNotOptimize(view.viewport()->grab());
    column = column == 6 ? 0 : 6;
  }
}

// A repaint of the full window with nothing changed: the cost of the text drawing.
void BM_ListWidgetRepaint(benchmark::State& state) {
  BenchView view;
  view.resize(1200, 900);
  view.show();
  view.SetTable(std::make_unique<CMatchTable>(viewsbench::MatchSlots(), 8));
  for (auto _ : state) benchmark::DoNotOptimize(view.viewport()->grab());
}

}  // namespace

BENCHMARK(BM_ListWidgetFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListWidgetSortClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListWidgetSortClickEveryCellChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListWidgetRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
