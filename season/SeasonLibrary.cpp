// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/SeasonLibrary.h"

CSeasonLibrary* g_pSeasonLibrary = nullptr;

CSeasonLibrary::CSeasonLibrary(CMessageWnd* reporter, std::string baseDir)
    : m_reporter(reporter), m_baseDir(std::move(baseDir)) {}

CSeasonData* CSeasonLibrary::Get(int year) {
  if (!FindSeason(year)) return nullptr;
  std::unique_ptr<CSeasonData>& store = m_stores[year];
  if (!store)
    store = std::make_unique<CSeasonData>(m_reporter, m_baseDir, year, DataFiles(), m_asOf);
  return store.get();
}

void CSeasonLibrary::Adopt(std::unique_ptr<CSeasonData> store) {
  const int year = store->GetYear();
  m_stores[year] = std::move(store);
}

void CSeasonLibrary::SetAsOf(const std::optional<MonthDay>& asOf) {
  m_asOf = asOf;
  for (auto& [year, store] : m_stores) store->SetAsOf(asOf);
}

const CSeasonData* SeasonStoreFor(int year, const CSeasonData* given) {
  if (year == 0 || (given && given->GetYear() == year)) return given;
  return g_pSeasonLibrary ? g_pSeasonLibrary->Get(year) : nullptr;
}
