// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes of the two-stage seasons described before description files (see
// BuiltInSeasons), in the fixed J1 1st stage, J1 2nd stage, J2 form the converter
// writes them in; and the season texts made from the 2001 ones.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "season/SeasonDescription.h"
#include "season/SeasonKey.h"
#include "season/SeasonRecords.h"

struct SeasonShape {
  int year = 0;
  std::array<int, kCompetitionCount> matchesPerRound{};
  std::array<int, kCompetitionCount> rounds{};
  bool hasToto = false;
  // The places that went down from J1 and up from J2, where the program states them.
  int relegationPlaces = 0;
  int promotionPlaces = 0;
};

// The season the program opens with, and falls back to for an unknown year.
constexpr int kDefaultSeason = 2001;

// Whether `season` has 2001's competitions (J1 in two stages, then J2), so 2001's
// commands, texts and lists serve it with its label in 2001's place.
bool HasLayoutOf2001(const SeasonDescription& season);

// Every built-in season, oldest first.
std::span<const SeasonShape> KnownSeasons();

// The shape of `year`, or nullptr when the program does not hold that season.
const SeasonShape* FindSeason(int year);
// The shape of `year`, or that of the default season for a year the program does not hold.
const SeasonShape& ShapeOf(int year);

// The places at the foot of the J1 year table that go down to J2, and at the top of J2
// that go up to J1: 2 each in 2001; 0 for a season whose rules the record does not give.
int RelegationPlaces(int seasonYear);
int PromotionPlaces(int seasonYear);

// The text of season `year` made from the 2001 one: every "2001" in it replaced by the
// year ("2001J11st対戦表" → "1999J11st対戦表"). Texts are UTF-8 or Shift-JIS alike.
std::string SeasonText(std::string_view text2001, int year);
// The same with the season's label ("2026/27").
std::string SeasonText(std::string_view text2001, const SeasonKey& season);

// The season a text begins with ("2015J2順位表" → 2015); 0 when it begins with no
// year of CurrentSeasons().
int LeadingSeason(std::string_view text);

// The season `text` is the 2001 text `text2001` of, its year in place of the leading
// 2001 ("1999J2順位表" of "2001J2順位表" → 1999); 0 when it is no held season's.
int SeasonOfText(std::string_view text, std::string_view text2001);
