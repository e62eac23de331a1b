// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and computing a season at the 2001 size, twice and four times as many
// rounds, at the capacity of 1000 match slots per competition and, at capacity,
// with 1000 teams per list. The compute figures come with those of the former
// computation (every table counted again from the first round) for the ratio, and
// with the time per match slot, which stays flat when the computation is linear.
#include <benchmark/benchmark.h>

#include <string>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "season/Standings.h"
#include "tests/support/GeneratedSeason.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/ReferenceStandings.h"
#include "tests/support/SeasonCompetitions.h"

namespace {

using generated::SeasonSize;

const struct NamedSize {
  const char* name;
  SeasonSize size;
} kSizes[] = {
    {"1x", generated::kShippedSize},         {"2x", {16, 12, 30, 88, 60}},
    {"4x", {16, 12, 60, 176, 120}},          {"capacity", generated::kCapacitySize},
    {"1000teams", generated::kMaxTeamsSize},
};

constexpr CountingDate kSeasonEnd{{2001, 3}, {2001, 12, 31}};

void SetSlotCounters(benchmark::State& state,
                     const std::array<CompetitionInput, kCompetitionCount>& comps) {
  int slots = 0;
  for (const CompetitionInput& comp : comps) slots += comp.matches.SlotCount();
  state.counters["slots"] = slots;
  state.counters["perSlot"] = benchmark::Counter(
      slots, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void LoadSeason(benchmark::State& state, SeasonSize size) {
  RecordingPlatform platform({2001, 12, 31});
  TempBaseDir base;
  generated::WriteSeason(base, size);
  CMessageWnd reporter;
  for (auto _ : state) {
    CSeasonData store(&reporter, base.Path());
    // The store counts the tables and parses toto when first asked for.
    benchmark::DoNotOptimize(store.GetStandingRow(kJ2, 0));
    benchmark::DoNotOptimize(store.GetTotoRoundCount());
  }
  SetSlotCounters(state, ReadCompetitions(base.Path()));
}

// The history, then the match ranks of every competition, as the store does it.
template <auto History, auto Ranks>
void Compute(benchmark::State& state, SeasonSize size) {
  TempBaseDir base;
  generated::WriteSeason(base, size);
  auto comps = ReadCompetitions(base.Path());
  for (auto _ : state) {
    for (CompetitionInput& comp : comps) {
      benchmark::DoNotOptimize(History(comp.matches, comp.teams, kSeasonEnd));
      Ranks(comp.matches, comp.teams, kSeasonEnd);
    }
  }
  SetSlotCounters(state, comps);
}

// The store's functions with 2001's rules.
std::vector<StandingRow> History2001(const MatchList& matches, const std::vector<TeamRecord>& teams,
                                     const CountingDate& date) {
  return BuildStandingsHistory(matches, teams, date);
}

void Ranks2001(MatchList& matches, const std::vector<TeamRecord>& teams, const CountingDate& date) {
  AssignMatchRanks(matches, teams, date);
}

void ComputeStandings(benchmark::State& state, SeasonSize size) {
  Compute<History2001, Ranks2001>(state, size);
}

void ComputeStandingsFormerly(benchmark::State& state, SeasonSize size) {
  Compute<reference::BuildStandingsHistory, reference::AssignMatchRanks>(state, size);
}

const bool kRegistered = [] {
  for (const NamedSize& s : kSizes) {
    const std::string suffix = std::string("/") + s.name;
    benchmark::RegisterBenchmark(("BM_LoadSeason" + suffix).c_str(), LoadSeason, s.size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_ComputeStandings" + suffix).c_str(), ComputeStandings, s.size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_ComputeStandingsFormerly" + suffix).c_str(),
                                 ComputeStandingsFormerly, s.size)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
