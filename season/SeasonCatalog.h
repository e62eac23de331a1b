// SPDX-License-Identifier: GPL-3.0-or-later
// The seasons a base folder holds, found from the files in its Data folder: a season is
// added by adding its files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "season/ByteSource.h"
#include "season/SeasonDescription.h"

// A description file that was there but could not be read or was refused.
struct CatalogProblem {
  std::string path;
  std::string why;  // ASCII
};

class SeasonCatalog {
 public:
  // The built-in seasons alone (a program without a base folder, the tests).
  SeasonCatalog();

  // Every season of `baseDir`/Data or of the user's updated records with a readable
  // "{stem}Season.txt" (read from the folder its data come from, see SeasonDataFolder),
  // and every built-in season (see BuiltInSeasons) whose file is absent or refused: as
  // before the files were, a shipped season whose files are missing is held and reports
  // them.
  static SeasonCatalog Discover(const std::string& baseDir,
                                const IByteSource& source = DataFiles());

  // Oldest first.
  const std::vector<SeasonDescription>& Seasons() const { return m_seasons; }
  const SeasonDescription* Find(const SeasonKey& key) const;
  const SeasonDescription* FindLabel(std::string_view label) const;
  // The season `key`, else 2001.
  const SeasonDescription& FindOrDefault(const SeasonKey& key) const;
  const std::vector<CatalogProblem>& Problems() const { return m_problems; }

 private:
  void Add(SeasonDescription season);

  std::vector<SeasonDescription> m_seasons;
  std::vector<CatalogProblem> m_problems;
};

// The description of `key` in the folder its data come from: its file, else its built-in
// description; a season with neither is read with 2001's shape under its own key.
SeasonDescription DescribeSeason(const std::string& baseDir, const SeasonKey& key,
                                 const IByteSource& source = DataFiles());
