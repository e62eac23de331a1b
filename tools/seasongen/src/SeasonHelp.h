// SPDX-License-Identifier: GPL-3.0-or-later
// The help of the seasons other than 2001, composed from their records alone: a rule
// topic per season and league, and every club spelling's results per season.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SeasonFacts.h"
#include "Zones.h"

struct SeasonHelp {
  // Seasons.txt (UTF-8): the rule topics, and a topic for each spelling that did not
  // play in 2001.
  std::string topics;
  // For each spelling of 2001, the lines of its other seasons, for the end of its topic.
  std::map<std::string, std::string> clubParts;
};

// `zones` by season stem: a note on a club out of its place's zone goes into the rule
// topic of its table.
SeasonHelp ComposeSeasonHelp(const std::filesystem::path& inputDir,
                             const std::vector<SeasonFacts>& others, const SeasonFacts& season2001,
                             const std::map<std::string, SeasonZones>& zones);
