#include "season/Seasons.h"

namespace {

// J1 1st stage, J1 2nd stage, J2. Only 2001 has a toto file.
constexpr SeasonShape kSeasons[] = {
    {1999, {8, 8, 5}, false},  {2000, {8, 8, 5}, false},  {2001, {8, 8, 6}, true},
    {2002, {8, 8, 6}, false},  {2003, {8, 8, 6}, false},  {2004, {8, 8, 6}, false},
    {2015, {9, 9, 11}, false}, {2016, {9, 9, 11}, false},
};

}  // namespace

std::span<const SeasonShape> KnownSeasons() { return kSeasons; }

const SeasonShape* FindSeason(int year) {
  for (const SeasonShape& season : kSeasons) {
    if (season.year == year) return &season;
  }
  return nullptr;
}
