// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the season fuzz targets: the input becomes one data file of a small
// season in a temporary base folder, and the whole store is loaded and queried.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "season/MessageWnd.h"
#include "season/SeasonData.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/SeasonFixture.h"

// Every query of the store, with indexes at and past the ends.
inline void QueryStore(const CSeasonData& store) {
  for (int comp = -1; comp <= kCompetitionCount; ++comp) {
    const int rounds = store.GetRoundCount(comp);
    for (int round = -1; round <= rounds; ++round) {
      for (int index = -1; index <= store.GetMatchesPerRound(comp); ++index) {
        store.GetMatch(comp, round, index);
      }
    }
    store.GetLatestPlayed(comp);
    store.GetStandingRow(comp, store.GetStandingRowCount(comp));
    store.GetTeam(comp, store.GetTeamCount(comp));
  }
  store.GetTotoMatch(store.GetTotoRoundCount() * CSeasonData::kTotoMatchesPerRound);
  for (int k = 0; k <= store.GetCupMatchCount(); ++k) store.IsCupMatchPlayed(store.GetCupMatch(k));
}

inline void LoadSeasonWith(const char* fileName, const uint8_t* data, size_t size) {
  static RecordingPlatform platform({2001, 12, 31});
  // In memory where possible: every input is written to disk.
  static TempBaseDir base(
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path());
  static const bool written = (fixture::WriteMiniSeason(base), true);
  (void)written;
  base.WriteData(fileName, std::string(reinterpret_cast<const char*>(data), size));

  CMessageWnd reporter;
  QueryStore(CSeasonData(&reporter, base.Path()));
  platform.messages.clear();
}
