// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ClubLineage.h"

#include <algorithm>

#include "season/DataFolder.h"
#include "season/Fields.h"
#include "text/ShiftJis.h"

namespace {

constexpr const char* kFileName = "ClubLineage.txt";

// Takes off the line end, "\r\n" included, so that it does not stick to the last field. The result
// is a view of the same bytes.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// Both ends count: an entry from 1993 to 2000 covers 1993 and 2000 themselves.
bool Covers(const LineageEntry& entry, const SeasonKey& season) {
  return entry.first <= season && season <= entry.last;
}

}  // namespace

ClubLineage ClubLineage::Parse(const Pieces& pieces) {
  ClubLineage lineage;
  std::vector<std::string_view> fields;
  for (const std::string_view piece : pieces) {
    if (ClassifyLine(piece, false) != LineKind::kData) continue;
    SplitFields(Trimmed(piece), fields);
    // Fields after the fourth are ignored. An empty club or name drops the line, as does a stem
    // that does not parse or a last season before the first.
    if (fields.size() < 4 || fields[0].empty() || fields[1].empty()) continue;
    const std::optional<SeasonKey> first = ParseSeasonStem(fields[2]);
    const std::optional<SeasonKey> last = ParseSeasonStem(fields[3]);
    if (!first || !last || *last < *first) continue;
    // The fields are views of the line, so the entry takes copies. File order is kept, and the
    // lookups below depend on it.
    lineage.m_entries.push_back({std::string(fields[0]), std::string(fields[1]), *first, *last});
  }
  return lineage;
}

// The updated copy replaces the base folder's file as a whole; the two are not merged. The base
// file is read only when no updated folder is set or its copy cannot be read.
ClubLineage ClubLineage::Load(const std::string& baseDir, const IByteSource& source) {
  Pieces pieces;
  const std::string& updated = UpdatedRecordsFolder();
  if (!updated.empty() && ReadPieces(updated + "/" + kFileName, pieces, source).ok) {
    return Parse(pieces);
  }
  if (!ReadPieces(baseDir + "/Data/" + kFileName, pieces, source).ok) return {};
  return Parse(pieces);
}

// Where two entries cover the same name and season, the one listed first in the file wins.
std::string ClubLineage::ClubOf(const SeasonKey& season, std::string_view name) const {
  for (const LineageEntry& entry : m_entries) {
    if (entry.name == name && Covers(entry, season)) return entry.club;
  }
  return std::string(name);
}

// The reverse of ClubOf, again by first match: a club with two spellings in one season gets the
// one listed first.
std::string ClubLineage::NameIn(const SeasonKey& season, std::string_view club) const {
  for (const LineageEntry& entry : m_entries) {
    if (entry.club == club && Covers(entry, season)) return entry.name;
  }
  return std::string(club);
}

std::vector<std::string> ClubLineage::NamesOf(std::string_view club) const {
  std::vector<const LineageEntry*> entries;
  for (const LineageEntry& entry : m_entries) {
    if (entry.club == club) entries.push_back(&entry);
  }
  // Pointers are sorted rather than m_entries, whose file order decides the matches in ClubOf and
  // NameIn. Entries that begin in the same season stay in file order.
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const LineageEntry* a, const LineageEntry* b) { return a->first < b->first; });
  std::vector<std::string> names;
  for (const LineageEntry* entry : entries) {
    // A spelling used in two separate spans is listed once, at the earlier one.
    if (std::find(names.begin(), names.end(), entry->name) == names.end()) {
      names.push_back(entry->name);
    }
  }
  if (names.empty()) names.emplace_back(club);
  return names;
}

std::optional<std::string> ClubLineage::FindClub(std::string_view name,
                                                 const std::vector<std::string>& known) const {
  // Exact spellings first, so a folded match never hides an exact one.
  for (const bool folded : {false, true}) {
    const std::string wanted = folded ? sjis::FoldForFind(name) : std::string(name);
    const auto same = [&](std::string_view candidate) {
      return folded ? sjis::FoldForFind(candidate) == wanted : candidate == wanted;
    };
    // Within a pass the lineage comes before `known`, so a name listed as a spelling gives the
    // club it is mapped to even if `known` holds the same text.
    for (const LineageEntry& entry : m_entries) {
      if (same(entry.name)) return entry.club;
    }
    for (const std::string& club : known) {
      if (same(club)) return club;
    }
  }
  return std::nullopt;
}
