// SPDX-License-Identifier: GPL-3.0-or-later
// The settings text of a hand-kept 10 MB file (100,000 sections): parsing it, and one
// value written and the whole text serialized, as a rewrite does.
#include <benchmark/benchmark.h>

#include <string>

#include "settings/IniFile.h"

namespace {

const std::string& LargeFile() {
  static const std::string text = [] {
    std::string file = "[Settings]\r\nEasyHelpView=0\r\n";
    for (int i = 0; i < 100000; ++i) {
      file += "\r\n[Foreign section " + std::to_string(i) +
              "]\r\nfirst key=a value of some length, kept as it is\r\nsecond=" +
              std::to_string(i * 7) + "\r\n; a comment\r\n";
    }
    return file;
  }();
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
