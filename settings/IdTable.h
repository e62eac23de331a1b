// SPDX-License-Identifier: GPL-3.0-or-later
// Ids (of lines or sections) found by the hash of a name that is kept elsewhere, in an
// open-addressing table of 8 bytes a slot: the caller tells whether a candidate's name is
// the one sought. A large settings file then costs no copy of its names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class IdTable {
 public:
  void Clear();
  // An id put under `hash` for which `matches(id)` holds (the caller puts one a name).
  template <typename Matches>
  std::optional<std::uint32_t> Find(std::uint32_t hash, Matches matches) const {
    if (m_slots.empty()) return std::nullopt;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (slot.id == kEmpty) return std::nullopt;
      if (slot.hash == hash && matches(slot.id)) return slot.id;
    }
  }
  // Adds `id`; the table grows to stay at most half full.
  void Insert(std::uint32_t hash, std::uint32_t id);

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t id = kEmpty;
  };
  void Place(Slot slot);

  std::vector<Slot> m_slots;  // a power of two of them, or none
  std::size_t m_count = 0;
};

// FNV-1a of `text` with ASCII letters lower-cased, continued from `hash`.
std::uint32_t FoldedHash(std::string_view text, std::uint32_t hash = 2166136261u);
// Whether the two texts are alike but for the case of ASCII letters.
bool EqualFolded(std::string_view a, std::string_view b);
