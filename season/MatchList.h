// SPDX-License-Identifier: GPL-3.0-or-later
// The match array of one competition: rounds * matches-per-round slots, slot
// r * P + i being match i of the r-th round block of the file.
#pragma once

#include <vector>

#include "season/SeasonRecords.h"

struct MatchList {
  std::vector<MatchRecord> records;
  int roundCount = 0;
  int perRound = 0;

  int SlotCount() const { return static_cast<int>(records.size()); }

  // Notes for every round where its lookup starts; called once the slots are filled.
  void IndexRounds();

  // Slot of match `index` of round `round` (both 0-based): from slot round * P on,
  // the first slot whose roundNo is round + 1, plus index; when no slot has that
  // roundNo, slot index of the first block. -1 when the index is outside the
  // round or the result lies outside the array.
  int Locate(int round, int index) const;

  // The stored record, or nullptr where Locate gives -1.
  MatchRecord* Find(int round, int index);
  const MatchRecord* Find(int round, int index) const;
  // A copy of the located record, or an empty one.
  MatchRecord Get(int round, int index) const;
  // A copy of slot `position`, or an empty record outside the array.
  MatchRecord At(int position) const;

 private:
  std::vector<int> m_roundStart;  // first slot with roundNo r + 1 from r * P on, or -1
};
