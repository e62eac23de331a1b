// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Seasons.h"

#include <algorithm>
#include <charconv>

namespace {

// J1 1st stage, J1 2nd stage, J2: matches a round, then rounds. Only 2001 has a toto
// file and stated relegation and promotion places; every season has a cup file.
// clang-format off
constexpr SeasonShape kSeasons[] = {
    {1999, {8, 8, 5}, {15, 15, 36}, false},
    {2000, {8, 8, 5}, {15, 15, 44}, false},
    {2001, {8, 8, 6}, {15, 15, 44}, true, 2, 2},
    {2002, {8, 8, 6}, {15, 15, 44}, false},
    {2003, {8, 8, 6}, {15, 15, 44}, false},
    {2004, {8, 8, 6}, {15, 15, 44}, false},
    {2015, {9, 9, 11}, {17, 17, 42}, false},
    {2016, {9, 9, 11}, {17, 17, 42}, false},
};
// clang-format on

}  // namespace

std::span<const SeasonShape> KnownSeasons() { return kSeasons; }

const SeasonShape* FindSeason(int year) {
  for (const SeasonShape& season : kSeasons) {
    if (season.year == year) return &season;
  }
  return nullptr;
}

const SeasonShape& ShapeOf(int year) {
  const SeasonShape* shape = FindSeason(year);
  return shape ? *shape : *FindSeason(kDefaultSeason);
}

int RelegationPlaces(int seasonYear) {
  const SeasonShape* shape = FindSeason(seasonYear);
  return shape ? shape->relegationPlaces : 0;
}

int PromotionPlaces(int seasonYear) {
  const SeasonShape* shape = FindSeason(seasonYear);
  return shape ? shape->promotionPlaces : 0;
}

std::string SeasonText(std::string_view text2001, int year) {
  constexpr std::string_view kBase = "2001";
  const std::string yearText = std::to_string(year);
  std::string text;
  std::size_t from = 0;
  for (std::size_t at; (at = text2001.find(kBase, from)) != std::string_view::npos;) {
    text.append(text2001.substr(from, at - from)).append(yearText);
    from = at + kBase.size();
  }
  return text.append(text2001.substr(from));
}

int LeadingSeason(std::string_view text) {
  int year = 0;
  const char* end = text.data() + std::min<std::size_t>(text.size(), 4);
  const auto [stop, error] = std::from_chars(text.data(), end, year);
  return error == std::errc() && stop == text.data() + 4 && FindSeason(year) ? year : 0;
}

int SeasonOfText(std::string_view text, std::string_view text2001) {
  const int year = LeadingSeason(text);
  const bool same =
      year != 0 && text2001.starts_with("2001") && text.substr(4) == text2001.substr(4);
  return same ? year : 0;
}
