// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/MatchList.h"

#include <cstdint>

// One pass: walking the slots in order, the first slot of roundNo r + 1 at or after
// r * P is the one the lookup wants (a scan per round was rounds x slots on files whose
// rounds are missing).
void MatchList::IndexRounds() {
  m_roundStart.assign(roundCount, -1);
  for (int s = 0; s < SlotCount(); ++s) {
    const int64_t round = int64_t{records[s].roundNo} - 1;
    if (round < 0 || round >= roundCount || m_roundStart[round] >= 0) continue;
    if (s >= round * perRound) m_roundStart[round] = s;
  }
}

int MatchList::Locate(int round, int index) const {
  if (round < 0 || index < 0 || index >= perRound) return -1;
  const int start = round < static_cast<int>(m_roundStart.size()) ? m_roundStart[round] : -1;
  const int64_t position = int64_t{start >= 0 ? start : 0} + index;
  return position < SlotCount() ? static_cast<int>(position) : -1;
}

MatchRecord* MatchList::Find(int round, int index) {
  const int position = Locate(round, index);
  return position >= 0 ? &records[position] : nullptr;
}

const MatchRecord* MatchList::Find(int round, int index) const {
  const int position = Locate(round, index);
  return position >= 0 ? &records[position] : nullptr;
}

MatchRecord MatchList::Get(int round, int index) const {
  const MatchRecord* match = Find(round, index);
  return match ? *match : MatchRecord{};
}

MatchRecord MatchList::At(int position) const {
  return position >= 0 && position < SlotCount() ? records[position] : MatchRecord{};
}
