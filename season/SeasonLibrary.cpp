// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/SeasonLibrary.h"

CSeasonLibrary::CSeasonLibrary(CMessageWnd* reporter, std::string baseDir)
    : m_reporter(reporter), m_baseDir(std::move(baseDir)) {}

CSeasonData* CSeasonLibrary::Get(int year) {
  if (!FindSeason(year)) return nullptr;
  std::unique_ptr<CSeasonData>& store = m_stores[year];
  if (!store) {
    store = std::make_unique<CSeasonData>(m_reporter, m_baseDir, year);
    if (m_asOf) store->SetAsOf(m_asOf);
  }
  return store.get();
}

void CSeasonLibrary::SetAsOf(const std::optional<MonthDay>& asOf) {
  m_asOf = asOf;
  for (auto& [year, store] : m_stores) store->SetAsOf(asOf);
}
