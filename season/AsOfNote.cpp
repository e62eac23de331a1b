// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/AsOfNote.h"

#include <cstdio>

// Words the caption note from the store's counts: one competition by round and day, several by
// their latest counted day alone.
std::string StandNote(const TablesStand& stand) {
  if (stand.roundNo == 0) return {};
  char note[64];
  std::snprintf(note, sizeof note, " (第%d節 %2d月%2d日終了時)", stand.roundNo, stand.month,
                stand.day);
  return note;
}

std::string AsOfNote(const CSeasonData& store, std::initializer_list<int> comps) {
  return AsOfNote(store, std::span<const int>(comps.begin(), comps.size()));
}

std::string AsOfNote(const CSeasonData& store, std::span<const int> comps) {
  // An empty list goes past this line, leaves `last` zero and gets an empty note.
  if (comps.size() == 1) return StandNote(store.GetAsOfCount(*comps.begin()).stand);
  LocalDate last;
  for (int comp : comps) {
    // A competition with nothing counted has a zero day and never replaces a real one.
    if (last < store.GetAsOfCount(comp).lastDay) last = store.GetAsOfCount(comp).lastDay;
  }
  if (last.year == 0) return {};
  char note[64];
  std::snprintf(note, sizeof note, " (%2d月%2d日終了時)", last.month, last.day);
  return note;
}
