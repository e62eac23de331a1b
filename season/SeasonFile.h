// SPDX-License-Identifier: GPL-3.0-or-later
// The season description file, "{stem}Season.txt": one SEASON line, its COMP lines in
// menu order, its ZONE lines and the OUTCOME lines of its play-offs; "//" lines are comments and
// lines of other tags are left for later readers.
#pragma once

#include <optional>
#include <string>

#include "season/LineReader.h"
#include "season/SeasonDescription.h"

// Upper bounds far above any real season.
constexpr int kMaxCompetitions = 32;
constexpr int kMaxZones = 256;

struct SeasonFileResult {
  std::optional<SeasonDescription> season;
  std::string error;  // ASCII, why the file was refused; empty when read
};

SeasonFileResult ParseSeasonLines(const Pieces& pieces);

// The file name of a season's description: "2001Season.txt".
std::string SeasonFileName(const SeasonKey& key);
// The key a file name names ("2026-27Season.txt" → 2026/27); nothing for other names.
std::optional<SeasonKey> SeasonOfFileName(std::string_view name);
