// SPDX-License-Identifier: GPL-3.0-or-later
// The first cross-season table (the J1 all-time table) with no season loaded yet: every
// season of the record read and counted once (the goal: within 250 ms); and the same
// table again once the record is kept, which should cost next to nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "history/AllTimeTable.h"
#include "history/HistoryShelf.h"
#include "season/SeasonLibrary.h"
#include "tests/support/RecordingPlatform.h"

namespace {

void FirstCrossSeasonTable(benchmark::State& state) {
  RecordingPlatform platform({2027, 12, 31});
  for (auto _ : state) {
    state.PauseTiming();
    auto library = std::make_unique<CSeasonLibrary>(nullptr, KELVORA_SOURCE_DIR);
    library->Catalog();
    state.ResumeTiming();
    CHistoryShelf shelf(*library);
    benchmark::DoNotOptimize(AllTimeTable(shelf.Get(), "J1"));
    state.PauseTiming();
    library.reset();
    state.ResumeTiming();
  }
}

void LaterCrossSeasonTable(benchmark::State& state) {
  RecordingPlatform platform({2027, 12, 31});
  CSeasonLibrary library(nullptr, KELVORA_SOURCE_DIR);
  CHistoryShelf shelf(library);
  shelf.Get();
  for (auto _ : state) benchmark::DoNotOptimize(AllTimeTable(shelf.Get(), "J1"));
}

}  // namespace

BENCHMARK(FirstCrossSeasonTable)->Unit(benchmark::kMillisecond);
BENCHMARK(LaterCrossSeasonTable)->Unit(benchmark::kMicrosecond);
