// SPDX-License-Identifier: GPL-3.0-or-later
// The toto sample of examples/toto-sample: designations on real rounds with made-up
// sales, prizes and votes, so that every toto view can be tried.
#pragma once

#include <filesystem>
#include <string>

#include "SeasonFacts.h"

// Reads the sample rounds from `csvPath`, marks their matches in the J1 1st-stage and J2
// rounds of `season` (toto round in the round header, toto number on the match) and
// returns the text of the sample toto file.
std::string ApplyTotoSample(const std::filesystem::path& csvPath, SeasonFacts& season);
