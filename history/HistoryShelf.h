// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-season record of a library's seasons, read once: the first cross-season
// window reads every season it needs, later ones take the record kept here until the
// day the tables count up to changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/LeagueHistory.h"
#include "season/AsOfDate.h"
#include "season/SeasonDescription.h"

class CSeasonLibrary;
class CSeasonData;

// Whether the folder holds the season's files at all (its first team file), so that a
// base folder with one season does not report every other season's files as missing.
bool SeasonIsPresent(const std::string& baseDir, const SeasonDescription& season);

// The stores of every present season, oldest first, loaded through `load`.
template <typename Load>
std::vector<const CSeasonData*> PresentSeasons(const std::string& baseDir,
                                               const std::vector<SeasonDescription>& seasons,
                                               Load&& load) {
  std::vector<const CSeasonData*> stores;
  for (const SeasonDescription& season : seasons) {
    if (SeasonIsPresent(baseDir, season)) stores.push_back(load(season.key));
  }
  return stores;
}

class CHistoryShelf {
 public:
  explicit CHistoryShelf(CSeasonLibrary& library);
  // Whether this is the shelf of `library` (compared without touching a library gone).
  bool IsOf(const CSeasonLibrary& library) const;

  // The record as of the library's as-of date and today, read again once a season was
  // (an update of the record).
  const CLeagueHistory& Get();

 private:
  struct Key {
    std::optional<MonthDay> asOf;
    LocalDate today;
    unsigned revision = 0;
    bool operator==(const Key&) const = default;
  };
  CSeasonLibrary& m_library;
  const CSeasonLibrary* m_address;
  unsigned m_libraryId;
  std::optional<Key> m_key;
  std::unique_ptr<CLeagueHistory> m_history;
};

// The shelf of g_pSeasonLibrary, made when first asked for (and again for a new
// library); nullptr without a library.
CHistoryShelf* CurrentHistoryShelf();
