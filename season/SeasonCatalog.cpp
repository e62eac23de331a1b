// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/SeasonCatalog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "season/BuiltInSeasons.h"
#include "season/DataFolder.h"
#include "season/LineReader.h"
#include "season/SeasonFile.h"

namespace {

namespace fs = std::filesystem;

// The description file of `key`, in the folder its data files are read from.
std::string DescriptionPath(const std::string& baseDir, const SeasonKey& key) {
  return SeasonDataFolder(baseDir, key.Stem()) + "/" + SeasonFileName(key);
}

// The seasons whose description files are in `dataDir`, in no order.
std::vector<SeasonKey> DescribedSeasons(const std::string& dataDir) {
  std::vector<SeasonKey> keys;
  std::error_code error;
  // The error_code forms do not throw: a folder that cannot be opened gives no keys, and a failure
  // midway ends the scan with the keys found so far.
  for (fs::directory_iterator entry(dataDir, error), end; !error && entry != end;
       entry.increment(error)) {
    // Names that are not those of a description file are passed over, so other files can lie in
    // the same folder.
    if (const auto key = SeasonOfFileName(entry->path().filename().string())) keys.push_back(*key);
  }
  return keys;
}

// Gives a season or the reason there is none. A parse error is passed on as ParseSeasonLines
// worded it.
SeasonFileResult ReadSeasonFile(const std::string& path, const SeasonKey& key,
                                const IByteSource& source) {
  Pieces pieces;
  const ReadResult read = ReadPieces(path, pieces, source);
  if (!read.ok) return {std::nullopt, "unreadable"};
  SeasonFileResult result = ParseSeasonLines(pieces);
  // The key inside the file must agree with the one from its name, because callers look the season
  // up and build its paths by that key.
  if (result.season && result.season->key != key)
    return {std::nullopt, "the file names another season"};
  return result;
}

}  // namespace

SeasonCatalog::SeasonCatalog() {
  // Copied in the given order without Add's sorting, so BuiltInSeasons has to be oldest first for
  // Seasons() to be.
  for (const SeasonDescription& season : BuiltInSeasons()) m_seasons.push_back(season);
}

SeasonCatalog SeasonCatalog::Discover(const std::string& baseDir, const IByteSource& source) {
  SeasonCatalog catalog;
  // The default constructor has put in the built-in seasons. They are taken out so that files come
  // first, and return at the end where no file supplied their key.
  catalog.m_seasons.clear();
  std::vector<SeasonKey> keys = DescribedSeasons(baseDir + "/Data");
  // A season the user's updated records add to the installed ones is held too.
  if (!UpdatedRecordsFolder().empty()) {
    for (const SeasonKey& key : DescribedSeasons(UpdatedRecordsFolder())) {
      // A season can be described in both folders; its key is kept once, since Add does not reject
      // duplicates.
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
  }
  for (const SeasonKey& key : keys) {
    // The folder is chosen by SeasonDataFolder, not by where the key was found.
    const std::string path = DescriptionPath(baseDir, key);
    SeasonFileResult result = ReadSeasonFile(path, key, source);
    if (result.season) {
      catalog.Add(std::move(*result.season));
    } else {
      // A refused file is noted here, and a built-in season of that key still takes its place
      // below.
      catalog.m_problems.push_back({path, result.error});
    }
  }
  for (const SeasonDescription& season : BuiltInSeasons()) {
    if (!catalog.Find(season.key)) catalog.Add(season);
  }
  return catalog;
}

void SeasonCatalog::Add(SeasonDescription season) {
  // The binary search needs the list sorted by key, and inserting at its result keeps it so.
  // Inserting can move the seasons held, so pointers from Find are valid only once Discover has
  // finished adding.
  const auto at = std::lower_bound(
      m_seasons.begin(), m_seasons.end(), season.key,
      [](const SeasonDescription& held, const SeasonKey& key) { return held.key < key; });
  m_seasons.insert(at, std::move(season));
}

const SeasonDescription* SeasonCatalog::Find(const SeasonKey& key) const {
  for (const SeasonDescription& season : m_seasons) {
    if (season.key == key) return &season;
  }
  return nullptr;
}

const SeasonDescription* SeasonCatalog::FindLabel(std::string_view label) const {
  const std::optional<SeasonKey> key = ParseSeasonLabel(label);
  // A label that does not parse gives null, like a season that is not held.
  return key ? Find(*key) : nullptr;
}

const SeasonDescription& SeasonCatalog::FindOrDefault(const SeasonKey& key) const {
  if (const SeasonDescription* season = Find(key)) return *season;
  if (const SeasonDescription* season = Find(kDefaultSeasonKey)) return *season;
  // The last resort lies outside the catalog, so a reference can be returned even when the catalog
  // lacks the default season.
  return BuiltInSeason2001();
}

SeasonDescription DescribeSeason(const std::string& baseDir, const SeasonKey& key,
                                 const IByteSource& source) {
  // The reason for a failed read is dropped here; only Discover records problems.
  SeasonFileResult result = ReadSeasonFile(DescriptionPath(baseDir, key), key, source);
  if (result.season) return std::move(*result.season);
  if (const SeasonDescription* builtIn = FindBuiltInSeason(key)) return *builtIn;
  SeasonDescription season = BuiltInSeason2001();
  season.key = key;
  // Only the years move to the key's: the first and last day keep 2001's month and day.
  season.firstDay.year = season.lastDay.year = key.year;
  return season;
}
