// SPDX-License-Identifier: GPL-3.0-or-later
// The season-record views on the shipped season: opening each, computing every open
// view again after a change of the as-of date, and the results grid at capacity.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "season/Capacity.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "views/SeasonTables.h"
#include "views_bench_data.h"

namespace {

const char* const kRecordTitles[] = {"2001J1年間順位表", "2001J11st星取表",
                                     "2001J12nd星取表",  "2001J2星取表",
                                     "2001クラブ別成績", "2001カップ戦・チャンピオンシップ",
                                     "2001観客動員"};
// The lists open beside them when the date changes: the nine views and the records.
const char* const kListTitles[] = {"2001J11st対戦表", "2001J12nd対戦表", "2001J2対戦表",
                                   "2001J11st順位表", "2001J12nd順位表", "2001J2順位表"};

CSeasonData& ShippedSeason() {
  static CMessageWnd reporter;
  static CSeasonData store(&reporter, KELVORA_SOURCE_DIR);
  return store;
}

void BM_OpenRecordView(benchmark::State& state, const char* title) {
  const CSeasonData& store = ShippedSeason();
  for (auto _ : state) benchmark::DoNotOptimize(MakeTableForTitle(title, &store)->RowCount());
}

// Every view open: the store computes its tables as of the new date, then each view
// builds its table again.
void BM_AsOfChangeWithEveryViewOpen(benchmark::State& state) {
  CSeasonData& store = ShippedSeason();
  bool june = false;
  for (auto _ : state) {
    june = !june;
    store.SetAsOf(june ? std::optional<MonthDay>(MonthDay{6, 30}) : std::nullopt);
    for (const char* title : kRecordTitles) {
      benchmark::DoNotOptimize(MakeTableForTitle(title, &store)->RowCount());
    }
    for (const char* title : kListTitles) {
      benchmark::DoNotOptimize(MakeTableForTitle(title, &store)->RowCount());
    }
  }
  store.SetAsOf(std::nullopt);
}

// The most clubs a grid shows, and a full match array of played pairings among them.
void BM_GridAtCapacity(benchmark::State& state) {
  GridInput input;
  input.comp = kJ2;
  for (int k = 0; k < CGridTable::kMaxClubs; ++k) {
    input.clubs.push_back(viewsbench::Club(k) + std::to_string(k));
  }
  for (int s = 0; s < kMaxMatchSlots; ++s) {
    MatchRecord m;
    m.roundNo = s / 20 + 1;
    m.homeTeam = input.clubs[s % CGridTable::kMaxClubs];
    m.awayTeam = input.clubs[(s * 7 + 1) % CGridTable::kMaxClubs];
    m.homeGoals = s % 4, m.awayGoals = s % 3, m.minutes = 90;
    input.played.push_back(m);
  }
  for (auto _ : state) benchmark::DoNotOptimize(CGridTable(input).RowCount());
}

const bool kRegistered = [] {
  for (const char* title : kRecordTitles) {
    benchmark::RegisterBenchmark((std::string("BM_OpenRecordView/") + title).c_str(),
                                 BM_OpenRecordView, title)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_AsOfChangeWithEveryViewOpen", BM_AsOfChangeWithEveryViewOpen)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_GridAtCapacity", BM_GridAtCapacity)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
