// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the data files (UTF-8, LF), field by field as the program reads them.
#pragma once

#include <string>

#include "CupFacts.h"
#include "record/LeagueFileTexts.h"

// A "[*]" block per competition: name;matches; then one line per match.
std::string CupFileText(const CupSeasonFacts& season);

// The comment block that begins every toto file: what it holds and its format.
std::string TotoFileHeader();
