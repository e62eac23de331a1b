// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ExtraTime.h"

bool HasExtraTime(const CSeasonData& store, int comp) {
  for (int s = 0; s < store.GetMatchSlotCount(comp); ++s) {
    if (store.GetMatchAt(comp, s).minutes > 90) return true;
  }
  return false;
}

bool J1HasExtraTime(const CSeasonData& store) {
  return HasExtraTime(store, kJ1First) || HasExtraTime(store, kJ1Second);
}
