// SPDX-License-Identifier: GPL-3.0-or-later
// What an oversized input costs the memory, as heap in use above the start: a help
// file with one 2 MiB line, a J2 team file with 5,000 clubs more than the season has
// (with the views' tables over its clubs),
// a 10 MB settings file. Each figure comes with its ratio to the file's size; the goal
// is at most 4.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "help/HyperText.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "settings/ProfileSettings.h"
#include "settings_bench_data.h"
#include "tests/support/HelpTxtData.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/SeasonFixture.h"
#include "views/SeasonTables.h"

namespace {

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The heap that what `build()` returns holds, kept alive while it is measured.
template <typename Build>
double HeapHeldBy(Build build) {
  const std::size_t start = HeapInUse();
  const auto kept = build();
  const double above = static_cast<double>(HeapInUse()) - static_cast<double>(start);
  benchmark::DoNotOptimize(kept);
  return above;
}

template <typename Build>
void MeasureHeap(benchmark::State& state, std::size_t fileBytes, Build build) {
  double above = 0;
  for (auto _ : state) above = HeapHeldBy(build);
  state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
  state.counters["above_start_MB"] = above / 1e6;
  state.counters["ratio"] = above / static_cast<double>(fileBytes);
}

void BM_MemoryHelpLineOfTwoMebibytes(benchmark::State& state) {
  RecordingPlatform platform;
  const HelpTxtData files;
  const std::string line(2 << 20, 'a');
  const std::string topics = files.Write("Topics.txt", {"[*]", "k1:huge", "d:" + line, "end"});
  MeasureHeap(state, line.size(), [&] {
    auto help = std::make_unique<CHyperText>();
    help->Load(topics);
    help->FindTopic("huge");  // the shown topic is kept too
    return help;
  });
}

// The store and the tables of its views that span every club.
struct SeasonWithTables {
  std::unique_ptr<CSeasonData> store;
  std::vector<std::unique_ptr<CListTable>> tables;
};

// The store of the 2001 season in `baseDir` and the tables of its views that span every
// club: the standings, grid and match tables of each competition and the year table.
std::unique_ptr<SeasonWithTables> SeasonAndTables(const std::string& baseDir) {
  CMessageWnd reporter;
  auto kept = std::make_unique<SeasonWithTables>();
  kept->store = std::make_unique<CSeasonData>(&reporter, baseDir);
  const CSeasonData* store = kept->store.get();
  for (int comp = 0; comp < kCompetitionCount; ++comp) {
    kept->tables.push_back(MakeStandingsTable(store, comp));
    kept->tables.push_back(MakeGridTable(store, comp));
    kept->tables.push_back(MakeMatchTable(store, comp));
  }
  kept->tables.push_back(MakeAnnualTable(store));
  return kept;
}

std::string CopyOfShippedData(const TempBaseDir& base) {
  std::filesystem::copy(
      KELVORA_SOURCE_DIR "/Data", base.Path() + "/Data",
      std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  return base.Path();
}

// The 2001 season with 5,000 clubs more in its J2 team file, against the shipped one:
// the difference is what the extra clubs cost, measured against the bytes they add.
void BM_MemorySeasonWithExtraClubs(benchmark::State& state) {
  RecordingPlatform platform({2001, 12, 31});
  const TempBaseDir shipped;
  const TempBaseDir extended;
  CopyOfShippedData(shipped);
  const std::string path = CopyOfShippedData(extended) + "/Data/2001J2Team.txt";
  std::string teams;
  for (int i = 0; i < 5000; ++i) {
    teams += std::to_string(100 + i) + ";Club" + std::to_string(i) + ";Stadium of the club;\r\n";
  }
  std::ofstream(path, std::ios::binary | std::ios::app) << teams;
  double extra = 0;
  for (auto _ : state) {
    extra = HeapHeldBy([&] { return SeasonAndTables(extended.Path()); }) -
            HeapHeldBy([&] { return SeasonAndTables(shipped.Path()); });
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  state.counters["added_MB"] = static_cast<double>(teams.size()) / 1e6;
  state.counters["extra_MB"] = extra / 1e6;
  state.counters["ratio"] = extra / static_cast<double>(teams.size());
}

void BM_MemorySettingsFileOfTenMegabytes(benchmark::State& state) {
  TempDir dir;
  const std::string text =
      "[Settings]\r\nEasyHelpView=0\r\n" + settingsbench::ForeignSections(100000);
  dir.WriteFile("kelvora.INI", text);
  MeasureHeap(state, text.size(), [&] {
    auto settings = std::make_unique<CProfileSettings>();
    settings->SetBaseDir(dir.Path());
    benchmark::DoNotOptimize(settings->GetEasyHelpView());
    return settings;
  });
}

}  // namespace

BENCHMARK(BM_MemoryHelpLineOfTwoMebibytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemorySeasonWithExtraClubs)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemorySettingsFileOfTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);
