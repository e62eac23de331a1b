// SPDX-License-Identifier: GPL-3.0-or-later
// The place zones of every season's tables and the outcome of its play-offs, derived
// from the record alone: who played in the next season's higher or lower league, and
// who played which play-off. Nothing is assumed from a season's rules.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "CupFacts.h"
#include "SeasonFacts.h"
#include "SeasonFile.h"

// What the record cannot show (a club without the licence its place needed), kept in
// facts/zone-notes.csv: the season's stem, the club and the sentence saying why.
struct ZoneNote {
  std::string stem;
  std::string club;
  std::string note;
};

std::vector<ZoneNote> LoadZoneNotes(const std::filesystem::path& inputDir);

struct SeasonZones {
  std::vector<PlaceZone> zones;
  std::vector<ClubOutcome> outcomes;
};

// One entry per season of `seasons` (oldest first); playOffs[k] are season k's play-off
// blocks. Throws std::runtime_error for a play-off tie its legs do not decide, a
// play-off outcome the next season contradicts, a club out of place without a note, or
// a note that explains nothing.
std::vector<SeasonZones> DeriveZones(const std::filesystem::path& inputDir,
                                     const std::vector<const SeasonFacts*>& seasons,
                                     const std::vector<std::vector<CupFacts>>& playOffs,
                                     const std::vector<ZoneNote>& notes);
