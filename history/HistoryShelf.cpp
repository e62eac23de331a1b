// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryShelf.h"

#include <filesystem>
#include <system_error>

#include "season/DataFolder.h"
#include "season/SeasonLibrary.h"

bool SeasonIsPresent(const std::string& baseDir, const SeasonDescription& season) {
  // Needed before front() below, which must not be called on an empty list.
  if (season.competitions.empty()) return false;
  const std::string stem = season.key.Stem();
  const std::string path =
      SeasonDataFolder(baseDir, stem) + "/" + stem + season.competitions.front().code + "Team.txt";
  // With an error code, a path that cannot be examined gives false instead of an exception.
  std::error_code error;
  return std::filesystem::exists(path, error);
}

CHistoryShelf::CHistoryShelf(CSeasonLibrary& library)
    : m_library(library), m_address(&library), m_libraryId(library.Id()) {}

// The address alone is not enough, since a new library may be placed where an old one was; the id
// tells them apart. m_library is not read here because it may already be gone.
bool CHistoryShelf::IsOf(const CSeasonLibrary& library) const {
  return m_address == &library && m_libraryId == library.Id();
}

const CLeagueHistory& CHistoryShelf::Get() {
  const Key key{m_library.AsOf(), Platform().Today(), m_library.Revision()};
  // Building anew destroys the old record, so references from an earlier Get() and pointers to its
  // meetings or seasons end here.
  if (!m_history || m_key != key) {
    const std::vector<const CSeasonData*> stores =
        PresentSeasons(m_library.BaseDir(), m_library.Catalog().Seasons(),
                       [this](const SeasonKey& season) { return m_library.Get(season); });
    m_history = std::make_unique<CLeagueHistory>(stores, ClubLineage::Load(m_library.BaseDir()));
    m_key = key;
  }
  return *m_history;
}

CHistoryShelf* CurrentHistoryShelf() {
  // Kept between calls, so windows share one record.
  static std::unique_ptr<CHistoryShelf> shelf;
  if (!g_pSeasonLibrary) return nullptr;
  if (!shelf || !shelf->IsOf(*g_pSeasonLibrary))
    shelf = std::make_unique<CHistoryShelf>(*g_pSeasonLibrary);
  return shelf.get();
}
