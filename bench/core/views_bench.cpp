// SPDX-License-Identifier: GPL-3.0-or-later
// Filling and sorting each season list at its capacity of 1000 rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "views/MatchRows.h"
#include "views/StandingRows.h"
#include "views/TotoRows.h"
#include "views/TotoShareRows.h"
#include "views_bench_data.h"

namespace {

using namespace viewsbench;

// Times building each list table from synthetic rows, and sorting three of them by a clicked
// column. A fill constructs a temporary table in every pass, so its destruction is timed too,
// while the input rows are made once beforehand. A sort keeps one table for the whole run and goes
// through SortFromFileOrder. GroundOf stands in for the team lookup of the toto table, answering
// any name with a record that carries that name twice.
TeamRecord GroundOf(const std::string& name) { return TeamRecord{1, name, name}; }

void BM_MatchFill(benchmark::State& state) {
  const std::vector<MatchRecord> matchSlots = MatchSlots();
  for (auto _ : state) benchmark::DoNotOptimize(CMatchTable(matchSlots, 8).RowCount());
}

// A header click from the file order: the restore click between runs is not timed.
template <typename Table>
void SortFromFileOrder(benchmark::State& state, Table& table, int restoreColumn) {
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // Without this click, every pass after the first would sort rows already in the wanted order.
    table.SortByColumn(restoreColumn);
    state.ResumeTiming();
    table.SortByColumn(column);
  }
}

void BM_MatchSort(benchmark::State& state) {
  CMatchTable table(MatchSlots(), 8);
  SortFromFileOrder(state, table, 0);
}

void BM_StandingsFill(benchmark::State& state) {
  // 62 rounds of 16 clubs make 992 rows, the most whole rounds that fit in 1000; a 63rd would make
  // 1008.
  const std::vector<StandingRow> history = History(62, 16);
  for (auto _ : state) benchmark::DoNotOptimize(CStandingsTable(history, 62, 16).RowCount());
}

void BM_StandingsSort(benchmark::State& state) {
  CStandingsTable table(History(62, 16), 62, 16);
  SortFromFileOrder(state, table, 0);
}

void BM_TotoFill(benchmark::State& state) {
  // 76 rounds of 13 matches make 988 rows; 77 would make 1001.
  const std::vector<TotoMatch> matches = TotoMatches(76);
  for (auto _ : state)
    benchmark::DoNotOptimize(CTotoTable(matches, 76, TotoListKind::kResults, GroundOf).RowCount());
}

void BM_TotoSort(benchmark::State& state) {
  CTotoTable table(TotoMatches(76), 76, TotoListKind::kResults, GroundOf);
  SortFromFileOrder(state, table, 0);
}

void BM_TotoShareFill(benchmark::State& state) {
  std::vector<TotoRound> rounds(CTotoShareTable::kMaxRows);
  for (int i = 0; i < CTotoShareTable::kMaxRows; ++i) {
    rounds[i].totoRound = i + 1, rounds[i].totalUnits = 12345678 + i;
    rounds[i].prize1Amount = 100000000 + i, rounds[i].resultSum = i % 26;
  }
  for (auto _ : state) benchmark::DoNotOptimize(CTotoShareTable(rounds).RowCount());
}

}  // namespace

BENCHMARK(BM_MatchFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchSort)->Arg(0)->Arg(6)->Arg(10)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingsFill)->Unit(benchmark::kMillisecond);
// Each Arg is the column clicked in the timed part. Column 0 is left out here because it is the
// restore column.
BENCHMARK(BM_StandingsSort)->Arg(1)->Arg(2)->Arg(8)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotoFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotoSort)
    ->Arg(0)
    ->Arg(2)
    ->Arg(6)
    ->Arg(7)
    ->Arg(8)
    ->Arg(9)
    ->Arg(10)
    ->Arg(11)
    ->Arg(12)
    ->Arg(13)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotoShareFill)->Unit(benchmark::kMillisecond);
