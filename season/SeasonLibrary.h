// SPDX-License-Identifier: GPL-3.0-or-later
// The stores of every season the program holds, each loaded once, when first asked for,
// so that windows of several seasons can be open together.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "season/SeasonData.h"

class CSeasonLibrary {
 public:
  CSeasonLibrary(CMessageWnd* reporter, std::string baseDir);

  // The store of `year`, loading it (and reporting its unreadable files) on the first
  // call; nullptr for a year the program does not hold.
  CSeasonData* Get(int year);
  bool IsLoaded(int year) const { return m_stores.contains(year); }

  // Takes over a store loaded elsewhere (the program's first season) as its season's.
  void Adopt(std::unique_ptr<CSeasonData> store);

  // Sets the as-of date of every loaded season and of those loaded later: each counts
  // as of that month and day of its own year.
  void SetAsOf(const std::optional<MonthDay>& asOf);

 private:
  CMessageWnd* m_reporter;
  std::string m_baseDir;
  std::optional<MonthDay> m_asOf;
  std::map<int, std::unique_ptr<CSeasonData>> m_stores;
};

// Set by the main frame while it lives, owning every season's store; g_pSeasonData is
// the store of the season chosen in the program.
extern CSeasonLibrary* g_pSeasonLibrary;

// The store a window of season `year` shows: `given` when it holds that season (or year
// is 0), else the store of g_pSeasonLibrary; nullptr without one.
const CSeasonData* SeasonStoreFor(int year, const CSeasonData* given);
