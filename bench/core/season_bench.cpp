// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and computing a season: the 2001 sizes, and every competition at its
// capacity of 1000 match slots.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Platform.h"
#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "tests/support/SeasonFixture.h"

namespace {

struct SeasonSize {
  int j1Rounds;
  int j2Rounds;
  int totoRounds;
};

std::string TeamName(int k) { return "\x83\x60\x81\x5b\x83\x80" + std::to_string(k); }  // チーム

std::string TeamFile(int teams) {
  std::string file = "// generated\r\n";
  for (int k = 1; k <= teams; ++k) file += fixture::TeamLine(k, TeamName(k)) + "\r\n";
  return file;
}

// Round-robin pairings by the circle method, repeated (home and away swapped every
// other cycle) for as many rounds as asked; every match played, scores varied.
std::string MatchFile(int league, int teams, int rounds, bool withToto) {
  std::string file;
  for (int r = 0; r < rounds; ++r) {
    const int totoRound = withToto ? r + 1 : 0;
    file += "[*]\r\n" + std::to_string(league) + ";0;" + std::to_string(r + 1) + ";" +
            std::to_string(totoRound) + ";1;\r\n";
    const int turn = r % (teams - 1);
    for (int i = 0; i < teams / 2; ++i) {
      int a = i == 0 ? 0 : 1 + (turn + i - 1) % (teams - 1);
      int b = 1 + (turn + teams - 2 - i) % (teams - 1);
      if ((r / (teams - 1)) % 2) std::swap(a, b);
      const int seed = r * 31 + i * 7;
      const int minutes = seed % 5 == 0 ? 105 : 90;
      file +=
          fixture::MatchLine(3 + r * 7 / 31 % 9, 1 + r * 7 % 28, TeamName(a + 1), TeamName(b + 1),
                             seed % 4, seed % 3, minutes, withToto ? i + 1 : 0) +
          "\r\n";
    }
  }
  return file;
}

std::string TotoFile(int rounds) {
  std::string file;
  for (int a = 0; a < rounds; ++a) {
    const std::string round = std::to_string(a + 1);
    file += "[*]\r\n" + round + ";" + round + ";" + round + ";1200000;600000;0;1;100000000;10;" +
            "500000;100;10000;\r\n";
    for (int k = 1; k <= 13; ++k) file += std::to_string(k) + ";300000;400000;500000;\r\n";
  }
  return file;
}

// J1 toto numbers 1-8 and J2 numbers 1-6 overlap, so half the designated
// matches are joined twice: the heavier case.
void WriteSeason(const TempBaseDir& base, const SeasonSize& size) {
  base.WriteData("J11Team.txt", TeamFile(16));
  base.WriteData("J12Team.txt", TeamFile(16));
  base.WriteData("J2Team.txt", TeamFile(12));
  base.WriteData("J11Match.txt", MatchFile(1, 16, size.j1Rounds, true));
  base.WriteData("J12Match.txt", MatchFile(1, 16, size.j1Rounds, false));
  base.WriteData("J2Match.txt", MatchFile(2, 12, size.j2Rounds, true));
  base.WriteData("Toto.txt", TotoFile(size.totoRounds));
  base.WriteData("Cup.txt", "");
}

class QuietPlatform final : public IPlatform {
 public:
  void ShowMessage(const std::string&) override {}
  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  LocalDate Today() override { return {2001, 12, 31}; }
};

void LoadSeason(benchmark::State& state, const SeasonSize& size) {
  QuietPlatform platform;
  SetPlatform(&platform);
  TempBaseDir base;
  WriteSeason(base, size);
  CMessageWnd reporter;
  for (auto _ : state) {
    CSeasonData store(&reporter, base.Path());
    benchmark::DoNotOptimize(store.GetStandingRow(kJ2, 0));
  }
  const CSeasonData check(&reporter, base.Path());
  state.counters["slots"] = check.GetMatchSlotCount(kJ1First) + check.GetMatchSlotCount(kJ1Second) +
                            check.GetMatchSlotCount(kJ2);
  state.counters["standingRows"] = check.GetStandingRowCount(kJ1First) +
                                   check.GetStandingRowCount(kJ1Second) +
                                   check.GetStandingRowCount(kJ2);
  SetPlatform(nullptr);
}

void BM_LoadFullSeason(benchmark::State& state) { LoadSeason(state, {15, 44, 30}); }
void BM_LoadSeasonAtCapacity(benchmark::State& state) { LoadSeason(state, {125, 166, 125}); }

BENCHMARK(BM_LoadFullSeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSeasonAtCapacity)->Unit(benchmark::kMillisecond);

}  // namespace
