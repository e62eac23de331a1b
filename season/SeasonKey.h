// SPDX-License-Identifier: GPL-3.0-or-later
// The key of a season: the year it starts in, and whether it runs on into the next
// year (an autumn-spring season). Its label is what titles, menus and the export show
// ("2001", "2026/27"); its stem names its files ("2001", "2026-27").
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct SeasonKey {
  int year = 0;
  bool spansYears = false;

  auto operator<=>(const SeasonKey&) const = default;

  std::string Label() const;
  std::string Stem() const;
  // The calendar year the season ends in.
  int LastYear() const { return spansYears ? year + 1 : year; }
};

// The season the program opens with, and falls back to for one it does not hold.
inline constexpr SeasonKey kDefaultSeasonKey{2001, false};

// "2001" or "2026/27" (the second year's last two digits, the year after the first);
// nothing for any other text.
std::optional<SeasonKey> ParseSeasonLabel(std::string_view label);
// "2001" or "2026-27".
std::optional<SeasonKey> ParseSeasonStem(std::string_view stem);
