// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/SeasonKey.h"

#include <charconv>

namespace {

// Converts a season key to and from its two spellings, which differ only in the separator: a slash
// in the label, a dash in the stem. Parse and Join do the work for both, and for years 1000 to
// 9999 Parse reads back what Join wrote.
std::optional<int> Digits(std::string_view text, std::size_t count) {
  if (text.size() != count) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text[0] == '-' || text[0] == '+')
    return std::nullopt;
  return value;
}

std::optional<SeasonKey> Parse(std::string_view text, char separator) {
  const std::optional<int> year = Digits(text.substr(0, 4), 4);
  if (!year || *year < 1000) return std::nullopt;
  if (text.size() == 4) return SeasonKey{*year, false};
  if (text.size() != 7 || text[4] != separator) return std::nullopt;
  // The length test above must come first, since substr throws when its start lies past the end.
  const std::optional<int> next = Digits(text.substr(5), 2);
  // The remainder carries the check over a century: 1999 must be followed by "00".
  if (!next || *next != (*year + 1) % 100) return std::nullopt;
  return SeasonKey{*year, true};
}

std::string Join(const SeasonKey& key, char separator) {
  std::string text = std::to_string(key.year);
  if (!key.spansYears) return text;
  const int next = (key.year + 1) % 100;
  // Both digits are written out, so 2008 gives "09" and not "9", which Parse would refuse.
  return text + separator + static_cast<char>('0' + next / 10) + static_cast<char>('0' + next % 10);
}

}  // namespace

std::string SeasonKey::Label() const { return Join(*this, '/'); }

std::string SeasonKey::Stem() const { return Join(*this, '-'); }

std::optional<SeasonKey> ParseSeasonLabel(std::string_view label) { return Parse(label, '/'); }

std::optional<SeasonKey> ParseSeasonStem(std::string_view stem) { return Parse(stem, '-'); }
