// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a season's team and match files (UTF-8, LF), field by field as the
// program reads them, composed from the season as the converter takes it from the record.
#pragma once

#include <string>

#include "record/SeasonRecords.h"

// The comment lines that credit the match record and say the file is generated.
std::string RecordCredit();

// id;name;homeGround; per club.
std::string TeamFileText(const SeasonFacts& season, const CompetitionFacts& comp);

// A "[*]" block per round: league;stage;round;totoRound;done; then one line per match.
// `sampleNote` is added to the comment block (empty for the real files).
std::string MatchFileText(const SeasonFacts& season, const CompetitionFacts& comp,
                          const std::string& sampleNote);
