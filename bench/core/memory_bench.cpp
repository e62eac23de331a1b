// SPDX-License-Identifier: GPL-3.0-or-later
// What an oversized input costs the memory, as heap in use above the start: a help
// file with one 2 MiB line, a J2 team file with 5,000 clubs more than the season has,
// a 10 MB settings file. Each figure comes with its ratio to the file's size; the goal
// is at most 4.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "help/HyperText.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "settings/ProfileSettings.h"
#include "settings_bench_data.h"
#include "tests/support/HelpTxtData.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/SeasonFixture.h"

namespace {

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Runs `keep()`, which returns what it built, and records the heap it holds then.
template <typename Build>
void MeasureHeap(benchmark::State& state, std::size_t fileBytes, Build build) {
  double above = 0;
  for (auto _ : state) {
    const std::size_t start = HeapInUse();
    const auto kept = build();
    above = static_cast<double>(HeapInUse()) - static_cast<double>(start);
    benchmark::DoNotOptimize(kept);
  }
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

// The 2001 season with its J2 team file, and with 5,000 clubs more in that file (the
// difference of the two is what the extra clubs cost).
void BM_MemorySeasonWithExtraClubs(benchmark::State& state) {
  RecordingPlatform platform({2001, 12, 31});
  TempBaseDir base;
  std::filesystem::copy(
      KELVORA_SOURCE_DIR "/Data", base.Path() + "/Data",
      std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  const std::string path = base.Path() + "/Data/2001J2Team.txt";
  std::string teams;
  for (int i = 0; i < state.range(0); ++i) {
    teams += std::to_string(100 + i) + ";Club" + std::to_string(i) + ";Stadium of the club;\r\n";
  }
  const std::uintmax_t shipped = std::filesystem::file_size(path);
  std::ofstream(path, std::ios::binary | std::ios::app) << teams;
  MeasureHeap(state, shipped + teams.size(), [&] {
    CMessageWnd reporter;
    return std::make_unique<CSeasonData>(&reporter, base.Path());
  });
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
BENCHMARK(BM_MemorySeasonWithExtraClubs)
    ->Arg(0)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_MemorySettingsFileOfTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);
