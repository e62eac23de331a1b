// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Seasons.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "season/BuiltInSeasons.h"
#include "season/SeasonLibrary.h"

namespace {

// Keeps a fixed list of shapes made from the built-in seasons, answers lookups by year from it,
// and converts texts between 2001 and other seasons. Shapes come from the built-in list, while
// LeadingSeason asks CurrentSeasons(), so a year can be recognised in a text and still have no
// shape. A shape reads the first kCompetitionCount competitions, so each built-in season must
// describe at least that many.
SeasonShape ShapeOfDescription(const SeasonDescription& season) {
  SeasonShape shape;
  shape.year = season.key.year;
  for (int comp = 0; comp < kCompetitionCount; ++comp) {
    shape.matchesPerRound[comp] = season.competitions[comp].matchesPerRound;
    shape.rounds[comp] = season.competitions[comp].rounds;
  }
  shape.hasToto = season.toto;
  shape.relegationPlaces = season.ZonePlaces("J1", ZoneKind::kRelegated);
  shape.promotionPlaces = season.ZonePlaces("J2", ZoneKind::kPromoted);
  return shape;
}

const std::vector<SeasonShape>& Shapes() {
  // Built on the first call and not changed afterwards, so pointers and spans into it stay valid.
  static const std::vector<SeasonShape> shapes = [] {
    std::vector<SeasonShape> list;
    for (const SeasonDescription& season : BuiltInSeasons())
      list.push_back(ShapeOfDescription(season));
    return list;
  }();
  return shapes;
}

}  // namespace

std::span<const SeasonShape> KnownSeasons() { return Shapes(); }

const SeasonShape* FindSeason(int year) {
  for (const SeasonShape& season : Shapes()) {
    if (season.year == year) return &season;
  }
  return nullptr;
}

const SeasonShape& ShapeOf(int year) {
  const SeasonShape* shape = FindSeason(year);
  // Dereferenced unchecked: kDefaultSeason must stay among the built-in seasons.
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

bool HasLayoutOf2001(const SeasonDescription& season) {
  const char* const codes[] = {"J11", "J12", "J2"};
  // The count is checked before the codes are indexed, and the order of the codes matters too.
  if (season.CompetitionCount() != 3) return false;
  for (int k = 0; k < 3; ++k) {
    if (season.competitions[k].code != codes[k]) return false;
  }
  return true;
}

std::string SeasonText(std::string_view text2001, int year) {
  return SeasonText(text2001, SeasonKey{year, false});
}

std::string SeasonText(std::string_view text2001, const SeasonKey& season) {
  constexpr std::string_view kBase = "2001";
  const std::string yearText = season.Label();
  std::string text;
  std::size_t from = 0;
  for (std::size_t at; (at = text2001.find(kBase, from)) != std::string_view::npos;) {
    text.append(text2001.substr(from, at - from)).append(yearText);
    // The search goes on behind the match in the source text, so an inserted label is never
    // searched itself.
    from = at + kBase.size();
  }
  return text.append(text2001.substr(from));
}

int LeadingSeason(std::string_view text) {
  int year = 0;
  const char* end = text.data() + std::min<std::size_t>(text.size(), 4);
  const auto [stop, error] = std::from_chars(text.data(), end, year);
  // All four characters must be digits of the number: "201" and "20J2" stop short and give 0.
  const bool held = error == std::errc() && stop == text.data() + 4 &&
                    CurrentSeasons().Find(SeasonKey{year, false});
  return held ? year : 0;
}

int SeasonOfText(std::string_view text, std::string_view text2001) {
  const int year = LeadingSeason(text);
  // The first two tests ensure both texts have four characters, without which substr(4) could
  // throw.
  const bool same =
      year != 0 && text2001.starts_with("2001") && text.substr(4) == text2001.substr(4);
  return same ? year : 0;
}
