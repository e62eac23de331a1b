// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first idle time, the program with the whole season against a bare
// QMainWindow + QMdiArea (and against one that also has menus, a toolbar and a status
// bar), each started as a process of the same probe executable in a base folder with
// the season's files. Prints the ratios of the median times.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string g_probe;
fs::path g_base;

void RunProbe(benchmark::State& state, const char* mode) {
  const char* args[] = {g_probe.c_str(), mode, nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, g_probe.c_str(), nullptr, nullptr, const_cast<char**>(args), environ) !=
        0) {
      state.SkipWithError("cannot start the probe");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the probe failed");
      return;
    }
  }
}

// Keeps the median real time of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> medians;
};

fs::path MakeBaseFolder() {
  fs::path base = fs::temp_directory_path() / ("kelvora-startup-" + std::to_string(getpid()));
  fs::create_directories(base);
  fs::create_directory_symlink(fs::path(KELVORA_SOURCE_DIR) / "Data", base / "Data");
  fs::create_directory_symlink(fs::path(KELVORA_SOURCE_DIR) / "TxtData", base / "TxtData");
  std::ofstream(base / "kelvora.INI") << "[Settings]\nEasyHelpView=0\n";
  return base;
}

}  // namespace

int main(int argc, char** argv) {
  g_probe = fs::absolute(fs::path(argv[0]).parent_path() / "kelvora_startup_probe").string();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  g_base = MakeBaseFolder();
  fs::current_path(g_base);
  for (const char* mode : {"kelvora", "bare", "bars"}) {
    benchmark::RegisterBenchmark((std::string("startup_") + mode).c_str(), RunProbe, mode)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fs::remove_all(g_base);
  const double program = reporter.medians["startup_kelvora"];
  const double bare = reporter.medians["startup_bare"];
  const double bars = reporter.medians["startup_bars"];
  if (program > 0 && bare > 0 && bars > 0) {
    std::printf("start-up ratio against the bare window (goal <= 1.3): %.2f\n", program / bare);
    std::printf("start-up ratio against a window with the same bars: %.2f\n", program / bars);
  }
  return 0;
}
