// The two-stage seasons the program holds, and the shape of each: how many matches a
// round of each competition has, and whether toto was played on it.
#pragma once

#include <array>
#include <span>

#include "season/SeasonRecords.h"

struct SeasonShape {
  int year = 0;
  std::array<int, kCompetitionCount> matchesPerRound{};
  bool hasToto = false;
};

// The season the program opens with, and falls back to for an unknown year.
constexpr int kDefaultSeason = 2001;

// Every season, oldest first.
std::span<const SeasonShape> KnownSeasons();

// The shape of `year`, or nullptr when the program does not hold that season.
const SeasonShape* FindSeason(int year);
