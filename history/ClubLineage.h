// SPDX-License-Identifier: GPL-3.0-or-later
// Which club each season's name stands for: Data/ClubLineage.txt maps every spelling a
// season's files use (Ｖ川崎 in 1993-2000) to the club under its latest name (東京Ｖ).
// A name the file does not map stands for a club of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "season/ByteSource.h"
#include "season/LineReader.h"
#include "season/SeasonKey.h"

struct LineageEntry {
  std::string club;  // the latest name (Shift-JIS)
  std::string name;  // the spelling of these seasons
  SeasonKey first;
  SeasonKey last;
};

class ClubLineage {
 public:
  ClubLineage() = default;
  // The lines "club;name;first;last;" (stems); malformed lines are skipped.
  static ClubLineage Parse(const Pieces& pieces);
  // Data/ClubLineage.txt of `baseDir` (the updated records' copy first); an unreadable
  // file gives an empty lineage, every name its own club.
  static ClubLineage Load(const std::string& baseDir, const IByteSource& source = DataFiles());

  // The club `name` stands for in season `season`: its latest name, else `name`.
  std::string ClubOf(const SeasonKey& season, std::string_view name) const;
  // The spelling of `club` in `season`; the club's own name where none is listed.
  std::string NameIn(const SeasonKey& season, std::string_view club) const;
  // Every spelling of `club`, oldest first; the club itself when it has none listed.
  std::vector<std::string> NamesOf(std::string_view club) const;
  // The club any season's name `name` (Shift-JIS) stands for, the name itself first and
  // then as the find bar folds it ("F東京" for Ｆ東京); nothing for a name no club has.
  // `known` are the clubs of the record, which count as names of themselves.
  std::optional<std::string> FindClub(std::string_view name,
                                      const std::vector<std::string>& known) const;

  const std::vector<LineageEntry>& Entries() const { return m_entries; }

 private:
  std::vector<LineageEntry> m_entries;
};
