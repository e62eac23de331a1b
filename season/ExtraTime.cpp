// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ExtraTime.h"

// Reads extra time from the season's description; an unknown competition has none, and for J1 one
// stage with it is enough.
bool HasExtraTime(const CSeasonData& store, int comp) {
  const CompetitionDescription* entry = store.GetSeason().Competition(comp);
  return entry && entry->extraTime;
}

bool J1HasExtraTime(const CSeasonData& store) {
  for (int stage : store.GetSeason().StagesOf("J1")) {
    if (HasExtraTime(store, stage)) return true;
  }
  return false;
}
