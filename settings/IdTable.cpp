// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IdTable.h"

namespace {

// Keeps the slots of an open-addressing table and supplies the name hash and comparison that go
// with it. Both fold letters through this function, so names that compare equal hash alike, which
// a lookup by hash relies on.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void IdTable::Clear() {
  m_slots.clear();
  m_count = 0;
}

void IdTable::Insert(std::uint32_t hash, std::uint32_t id) {
  // Counts the new entry: with 16 slots the ninth makes 18 > 16 and doubles the table.
  if ((m_count + 1) * 2 > m_slots.size()) {
    std::vector<Slot> old(m_slots.empty() ? 16 : m_slots.size() * 2);
    old.swap(m_slots);
    for (const Slot& slot : old) {
      if (slot.id != kEmpty) Place(slot);
    }
  }
  Place({hash, id});
  ++m_count;
}

// The probe ends because Insert keeps free slots.
void IdTable::Place(Slot slot) {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = slot.hash & mask;
  while (m_slots[i].id != kEmpty) i = (i + 1) & mask;
  m_slots[i] = slot;
}

std::uint32_t FoldedHash(std::string_view text, std::uint32_t hash) {
  for (char c : text) {
    hash ^= static_cast<unsigned char>(Folded(c));
    hash *= 16777619u;
  }
  return hash;
}

bool EqualFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Folded(a[i]) != Folded(b[i])) return false;
  }
  return true;
}
