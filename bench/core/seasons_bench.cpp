// SPDX-License-Identifier: GPL-3.0-or-later
// The first window of a season: opened when the season is not loaded yet (reading and
// computing it first) against one already loaded; the difference is what the choice of
// a new season costs. And the heap each season's store takes, per match slot, which
// stays flat when the store grows linearly with the matches.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "season/SeasonLibrary.h"
#include "tests/support/RecordingPlatform.h"
#include "views/SeasonTables.h"

namespace {

std::string J2StandingsTitle(int year) { return SeasonText("2001J2順位表", year); }

void FirstViewOfAnUnloadedSeason(benchmark::State& state) {
  RecordingPlatform platform({2026, 12, 31});
  const int year = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto library = std::make_unique<CSeasonLibrary>(nullptr, KELVORA_SOURCE_DIR);
    library->Get(kDefaultSeason);  // the season the program started with
    state.ResumeTiming();
    benchmark::DoNotOptimize(MakeTableForTitle(J2StandingsTitle(year), library->Get(year)));
    state.PauseTiming();
    library.reset();
    state.ResumeTiming();
  }
}

void FirstViewOfALoadedSeason(benchmark::State& state) {
  RecordingPlatform platform({2026, 12, 31});
  const int year = static_cast<int>(state.range(0));
  CSeasonLibrary library(nullptr, KELVORA_SOURCE_DIR);
  library.Get(year);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeTableForTitle(J2StandingsTitle(year), library.Get(year)));
  }
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Heap of one season's store, and of all eight; per match slot of the stores.
void SeasonStoreHeap(benchmark::State& state) {
  RecordingPlatform platform({2026, 12, 31});
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    CSeasonLibrary library(nullptr, KELVORA_SOURCE_DIR);
    library.Get(kDefaultSeason);
    const std::size_t one = HeapInUse() - before;
    int slots = 0;
    for (const SeasonShape& season : KnownSeasons()) {
      const CSeasonData* store = library.Get(season.year);
      for (int comp = 0; comp < kCompetitionCount; ++comp) slots += store->GetMatchSlotCount(comp);
    }
    const std::size_t all = HeapInUse() - before;
    state.counters["oneSeasonKiB"] = static_cast<double>(one) / 1024;
    state.counters["allSeasonsKiB"] = static_cast<double>(all) / 1024;
    state.counters["bytesPerSlot"] = static_cast<double>(all) / slots;
  }
}

BENCHMARK(FirstViewOfAnUnloadedSeason)
    ->Arg(1999)
    ->Arg(2004)
    ->Arg(2015)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstViewOfALoadedSeason)->Arg(1999)->Arg(2004)->Arg(2015)->Unit(benchmark::kMillisecond);
BENCHMARK(SeasonStoreHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
