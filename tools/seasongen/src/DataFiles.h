// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the data files (UTF-8, LF), field by field as the program reads them.
#pragma once

#include <string>

#include "CupFacts.h"
#include "SeasonFacts.h"

// The comment lines that credit the match record and say the file is generated.
std::string RecordCredit();

// id;name;homeGround; per club.
std::string TeamFileText(const SeasonFacts& season, const CompetitionFacts& comp);

// A "[*]" block per round: league;stage;round;totoRound;done; then one line per match.
// `sampleNote` is added to the comment block (empty for the real files).
std::string MatchFileText(const SeasonFacts& season, const CompetitionFacts& comp,
                          const std::string& sampleNote);

// A "[*]" block per competition: name;matches; then one line per match.
std::string CupFileText(const CupSeasonFacts& season);

// The comment block that begins every toto file: what it holds and its format.
std::string TotoFileHeader();
