// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/SeasonLibrary.h"

#include "season/MessageWnd.h"

// Keeps one data store for each season key, made when first asked for, along with the catalog of
// seasons found in the base folder. Stores made or reloaded later take the as-of date set last.
// The free functions at the end go through this pointer and also have an answer while it is null.
CSeasonLibrary* g_pSeasonLibrary = nullptr;

namespace {

unsigned NextLibraryId() {
  static unsigned count = 0;
  return ++count;
}

}  // namespace

CSeasonLibrary::CSeasonLibrary(CMessageWnd* reporter, std::string baseDir)
    : m_reporter(reporter), m_baseDir(std::move(baseDir)), m_id(NextLibraryId()) {}

const SeasonCatalog& CSeasonLibrary::Catalog() const {
  // The folder is searched once, so its problems are reported on the first call only.
  if (m_catalog) return *m_catalog;
  m_catalog = SeasonCatalog::Discover(m_baseDir);
  for (const CatalogProblem& problem : m_catalog->Problems()) {
    if (m_reporter) m_reporter->ReportReadError(problem.path);
  }
  return *m_catalog;
}

CSeasonData* CSeasonLibrary::Get(const SeasonKey& key) {
  const SeasonDescription* season = Catalog().Find(key);
  if (!season) return nullptr;
  // The lookup adds an empty slot for a new key, which is filled just below.
  std::unique_ptr<CSeasonData>& store = m_stores[key];
  if (!store)
    store = std::make_unique<CSeasonData>(m_reporter, m_baseDir, *season, DataFiles(), m_asOf);
  return store.get();
}

bool CSeasonLibrary::Reload(const SeasonKey& key) {
  const auto found = m_stores.find(key);
  // Only a store that exists is reloaded. The new data are assigned into the same object, so
  // pointers handed out by Get stay valid.
  if (found == m_stores.end() || !found->second) return false;
  // The description too is read from the folder the data now come from.
  *found->second =
      CSeasonData(m_reporter, m_baseDir, DescribeSeason(m_baseDir, key), DataFiles(), m_asOf);
  ++m_revision;
  return true;
}

void CSeasonLibrary::Adopt(std::unique_ptr<CSeasonData> store) {
  const SeasonKey key = store->GetKey();
  // A store already held under this key is destroyed here, so pointers to it must not be used
  // afterwards.
  m_stores[key] = std::move(store);
}

void CSeasonLibrary::SetAsOf(const std::optional<MonthDay>& asOf) {
  m_asOf = asOf;
  for (auto& [key, store] : m_stores) store->SetAsOf(asOf);
}

const SeasonCatalog& CurrentSeasons() {
  static const SeasonCatalog builtIn;
  return g_pSeasonLibrary ? g_pSeasonLibrary->Catalog() : builtIn;
}

const CSeasonData* SeasonStoreFor(const SeasonKey& key, const CSeasonData* given) {
  // Year 0 stands for no season; `given` is then returned as it is, even if null.
  if (key.year == 0 || (given && given->GetKey() == key)) return given;
  return g_pSeasonLibrary ? g_pSeasonLibrary->Get(key) : nullptr;
}
