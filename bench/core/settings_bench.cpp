// SPDX-License-Identifier: GPL-3.0-or-later
// The settings text of a hand-kept 10 MB file (100,000 sections): parsing it, and one
// value written and the whole text serialized, as a rewrite does.
#include <benchmark/benchmark.h>

#include <string>

#include "settings/IniFile.h"
#include "settings_bench_data.h"

namespace {

const std::string& LargeFile() {
  static const std::string text =
      "[Settings]\r\nEasyHelpView=0\r\n" + settingsbench::ForeignSections(100000);
  return text;
}

void BM_SettingsParseTenMegabytes(benchmark::State& state) {
  for (auto _ : state) {
    CIniText ini;
    ini.Parse(LargeFile());
    benchmark::DoNotOptimize(ini.Get("Settings", "EasyHelpView"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargeFile().size()));
}

void BM_SettingsSetAndSerializeTenMegabytes(benchmark::State& state) {
  CIniText ini;
  ini.Parse(LargeFile());
  int n = 0;
  for (auto _ : state) {
    ini.Set("Settings", "WindowPos", std::to_string(n++));
    benchmark::DoNotOptimize(ini.Serialize());
  }
}

}  // namespace

BENCHMARK(BM_SettingsParseTenMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsSetAndSerializeTenMegabytes)->Unit(benchmark::kMillisecond);
