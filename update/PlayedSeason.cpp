// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/PlayedSeason.h"

#include "update/SeasonUpdate.h"

// Looks through the whole catalog and keeps the greatest key among the seasons begun that have
// record files, so catalog order does not matter.
std::optional<SeasonKey> SeasonBeingPlayed(const SeasonCatalog& catalog, const LocalDate& today) {
  std::optional<SeasonKey> played;
  for (const SeasonDescription& season : catalog.Seasons()) {
    if (season.firstDay > today || RecordFilesOf(season.key).empty()) continue;
    if (!played || *played < season.key) played = season.key;
  }
  return played;
}
