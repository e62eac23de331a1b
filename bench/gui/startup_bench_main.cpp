// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first idle time, each start a process of the same probe executable:
// the program with the shipped season, the program with a season at capacity, that
// program opening its first view (a match table of 1000 rows), a QMainWindow +
// QMdiArea with the same menus, toolbar and status bar, and the bare window. The runs are
// interleaved (each round starts every case once, the first one moving on each round), so that a
// busy machine slows all cases alike; the ratios are the medians of the ratios within a round.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/GeneratedSeason.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  const char* mode;
  fs::path base;
  std::vector<double> ms;
};

// Milliseconds from the start of the probe to its exit; negative when it failed.
double RunProbe(const std::string& probe, const Case& c) {
  const char* args[] = {probe.c_str(), c.mode, nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, c.base.c_str());
  // Qt's notes on the offscreen platform would drown the figures.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, probe.c_str(), &actions, nullptr, const_cast<char**>(args), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

// A base folder with the help texts and settings that do not open the help browser.
void PrepareBase(const fs::path& base) {
  fs::create_directories(base);
  fs::create_directory_symlink(fs::path(KELVORA_SOURCE_DIR) / "TxtData", base / "TxtData");
  std::ofstream(base / "kelvora.INI") << "[Settings]\nEasyHelpView=0\n";
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MedianRatio(const Case& a, const Case& b) {
  std::vector<double> ratios;
  for (std::size_t k = 0; k < a.ms.size(); ++k) ratios.push_back(a.ms[k] / b.ms[k]);
  return Median(ratios);
}

double MedianDifference(const Case& a, const Case& b) {
  std::vector<double> differences;
  for (std::size_t k = 0; k < a.ms.size(); ++k) differences.push_back(a.ms[k] - b.ms[k]);
  return Median(differences);
}

}  // namespace

// Optional argument: the number of rounds (default 21).
int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const std::string probe =
      fs::absolute(fs::path(argv[0]).parent_path() / "kelvora_startup_probe").string();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

  TempDir work;
  const fs::path shipped = fs::path(work.Path()) / "shipped";
  PrepareBase(shipped);
  fs::create_directory_symlink(fs::path(KELVORA_SOURCE_DIR) / "Data", shipped / "Data");
  TempBaseDir capacity(work.Path());
  PrepareBase(capacity.Path());
  generated::WriteSeason(capacity, generated::kCapacitySize);

  std::vector<Case> cases = {{"program", "kelvora", shipped, {}},
                             {"program, season at capacity", "kelvora", capacity.Path(), {}},
                             {"first view at capacity", "view", capacity.Path(), {}},
                             {"same bars", "bars", shipped, {}},
                             {"bare window", "bare", shipped, {}}};
  const int n = static_cast<int>(cases.size());
  for (int round = -1; round < rounds; ++round) {  // round -1 warms the caches
    for (int k = 0; k < n; ++k) {
      Case& c = cases[(std::max(round, 0) + k) % n];
      const double ms = RunProbe(probe, c);
      if (ms < 0) {
        std::fprintf(stderr, "the probe failed: %s\n", c.name);
        return 1;
      }
      if (round >= 0) c.ms.push_back(ms);
    }
  }

  std::printf("median start-up over %d interleaved rounds:\n", rounds);
  for (const Case& c : cases) std::printf("  %-28s %7.1f ms\n", c.name, Median(c.ms));
  std::printf("start-up ratio against a window with the same bars: %.2f\n",
              MedianRatio(cases[0], cases[3]));
  std::printf("start-up ratio against the bare window (goal <= 1.3): %.2f\n",
              MedianRatio(cases[0], cases[4]));
  std::printf("start-up with a season at capacity against the shipped one (goal <= 1.1): %.2f\n",
              MedianRatio(cases[1], cases[0]));
  std::printf("first (cold) open of a view at capacity (goal <= 16 ms): %.1f ms\n",
              MedianDifference(cases[2], cases[1]));
  return 0;
}
