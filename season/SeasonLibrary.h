// SPDX-License-Identifier: GPL-3.0-or-later
// The stores of every season the base folder holds, each loaded once, when first asked
// for, so that windows of several seasons can be open together.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "season/SeasonCatalog.h"
#include "season/SeasonData.h"

class CSeasonLibrary {
 public:
  CSeasonLibrary(CMessageWnd* reporter, std::string baseDir);

  // The seasons of the base folder, found when first asked for (reporting each
  // description file that cannot be read).
  const SeasonCatalog& Catalog() const;

  // The store of `key`, loading it (and reporting its unreadable files) on the first
  // call; nullptr for a season the folder does not hold.
  CSeasonData* Get(const SeasonKey& key);
  CSeasonData* Get(int year) { return Get(SeasonKey{year, false}); }
  bool IsLoaded(const SeasonKey& key) const { return m_stores.contains(key); }
  bool IsLoaded(int year) const { return IsLoaded(SeasonKey{year, false}); }

  // Reads a loaded season's files again (after an update), in place: the store stays
  // the same object, so the windows that show it only need to be computed again. False
  // when the season is not loaded.
  bool Reload(const SeasonKey& key);
  // How many times a season was read again: what was made from the stores is stale
  // once it changes.
  unsigned Revision() const { return m_revision; }
  // A number no other library of this run has, so that what was made from one is
  // never taken for another's made at the same address.
  unsigned Id() const { return m_id; }

  // Takes over a store loaded elsewhere (the program's first season) as its season's.
  void Adopt(std::unique_ptr<CSeasonData> store);

  // Sets the as-of date of every loaded season and of those loaded later: each counts
  // as of that month and day of its own year.
  void SetAsOf(const std::optional<MonthDay>& asOf);
  const std::optional<MonthDay>& AsOf() const { return m_asOf; }
  const std::string& BaseDir() const { return m_baseDir; }

 private:
  CMessageWnd* m_reporter;
  std::string m_baseDir;
  mutable std::optional<SeasonCatalog> m_catalog;
  std::optional<MonthDay> m_asOf;
  std::map<SeasonKey, std::unique_ptr<CSeasonData>> m_stores;
  unsigned m_revision = 0;
  unsigned m_id;
};

// Set by the main frame while it lives, owning every season's store; g_pSeasonData is
// the store of the season chosen in the program.
extern CSeasonLibrary* g_pSeasonLibrary;

// The seasons of g_pSeasonLibrary, or the built-in ones without it.
const SeasonCatalog& CurrentSeasons();

// The store a window of season `key` shows: `given` when it holds that season (or the
// key is empty), else the store of g_pSeasonLibrary; nullptr without one.
const CSeasonData* SeasonStoreFor(const SeasonKey& key, const CSeasonData* given);
