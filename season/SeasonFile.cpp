// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/SeasonFile.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <tuple>
#include <vector>

#include "season/AsOfDate.h"
#include "season/Capacity.h"
#include "season/Fields.h"

namespace {

// Turns the lines of a season description into a SeasonDescription, or into the reason why it was
// refused. ParseSeasonLines picks a reader by each data line's tag, and the readers convert fields
// through small checkers such as Number, Name and Day. A failed check throws a Refusal, which
// ParseSeasonLines catches, so its caller gets a complete season or an error text and not a
// half-filled season. Rules that span several lines wait for Check, which runs after the last
// line, so a ZONE line may come before the COMP line it refers to.
constexpr std::string_view kSuffix = "Season.txt";
// The field counts include the tag in field 0. Only shorter lines are refused; further fields at
// the end of a line are ignored.
constexpr std::size_t kSeasonFields = 6;
constexpr std::size_t kCompFields = 18;
constexpr std::size_t kZoneFields = 5;
constexpr std::size_t kOutcomeFields = 7;
// Counted in bytes: 512 hold 256 two-byte Shift-JIS characters.
constexpr std::size_t kMaxOutcomeText = 512;

// Carries the error text up to ParseSeasonLines. It does not derive from std::exception, so a
// handler for that type would not catch it.
struct Refusal {
  std::string why;
};

// Being noreturn lets a function such as Zone end in this call without returning a value.
[[noreturn]] void Refuse(std::string why) { throw Refusal{std::move(why)}; }

int Number(std::string_view field, int low, int high, const char* what) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be the number. from_chars stops at the x of "12x" without an error, so
  // the end is compared too; it takes no leading space or plus sign, and reports a value too large
  // for int as an error.
  if (field.empty() || error != std::errc() || end != field.data() + field.size() || value < low ||
      value > high)
    Refuse(std::string("bad ") + what + ": '" + std::string(field) + "'");
  return value;
}

bool Flag(std::string_view field, const char* what) { return Number(field, 0, 1, what) == 1; }

// Codes and names are printable ASCII, so they read alike as Shift-JIS and UTF-8.
std::string Name(std::string_view field, bool mayBeEmpty, const char* what) {
  const bool plain = std::all_of(field.begin(), field.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_';
  });
  if (!plain || field.size() > 32 || (field.empty() && !mayBeEmpty))
    Refuse(std::string("bad ") + what + ": '" + std::string(field) + "'");
  return std::string(field);
}

LocalDate Day(std::string_view field, const char* what) {
  // The range leaves exactly eight digits, which the divisions below take apart: 20010310 gives
  // 2001, 3 and 10.
  const int value = Number(field, 10000101, 99991231, what);
  const LocalDate date{value / 10000, value / 100 % 100, value % 100};
  // The range alone would let 20010231 through, so the day is also held against the length of its
  // month.
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month))
    Refuse(std::string("bad ") + what + ": '" + std::string(field) + "'");
  return date;
}

std::vector<TieBreak> TieBreaks(std::string_view field) {
  std::vector<TieBreak> order;
  // The loop also runs when `from` equals the size, so an empty field or a trailing comma yields
  // an empty word, which is refused below. In "points,gd,gf" the words start at 0, 7 and 10; the
  // last ends at 12, and `from` becomes 13 and ends the loop.
  for (std::size_t from = 0; from <= field.size();) {
    const std::size_t comma = std::min(field.find(',', from), field.size());
    const std::string_view word = field.substr(from, comma - from);
    const std::pair<std::string_view, TieBreak> kWords[] = {{"points", TieBreak::kPoints},
                                                            {"wins", TieBreak::kWins},
                                                            {"gd", TieBreak::kGoalDifference},
                                                            {"gf", TieBreak::kGoalsFor}};
    const auto known = std::find_if(std::begin(kWords), std::end(kWords),
                                    [&](const auto& entry) { return entry.first == word; });
    // A repeated word is refused like an unknown one, so an order holds between one and four
    // criteria.
    if (known == std::end(kWords) ||
        std::find(order.begin(), order.end(), known->second) != order.end())
      Refuse("bad tie-break: '" + std::string(field) + "'");
    order.push_back(known->second);
    from = comma + 1;
  }
  return order;
}

ZoneKind Zone(std::string_view field) {
  const std::pair<std::string_view, ZoneKind> kKinds[] = {{"champion", ZoneKind::kChampion},
                                                          {"promoted", ZoneKind::kPromoted},
                                                          {"playoff", ZoneKind::kPlayoff},
                                                          {"replacement", ZoneKind::kReplacement},
                                                          {"relegated", ZoneKind::kRelegated}};
  for (const auto& [word, kind] : kKinds) {
    if (word == field) return kind;
  }
  Refuse("bad zone kind: '" + std::string(field) + "'");
}

void ReadSeasonLine(const std::vector<std::string_view>& f, SeasonDescription& season) {
  if (f.size() < kSeasonFields) Refuse("short SEASON line");
  const std::optional<SeasonKey> label = ParseSeasonLabel(f[1]);
  const std::optional<SeasonKey> stem = ParseSeasonStem(f[2]);
  // Label and stem state the same key in two spellings, such as "2026/27" and "2026-27", and must
  // agree.
  if (!label || !stem || *label != *stem) Refuse("bad season label or stem");
  season.key = *label;
  season.firstDay = Day(f[3], "first day");
  season.lastDay = Day(f[4], "last day");
  // The ties compare year, then month, then day. The first day must lie in the key's year, but the
  // last may fall in the next year even for a season whose key does not span two: 2001 may end on
  // 20020101.
  if (std::tie(season.lastDay.year, season.lastDay.month, season.lastDay.day) <
          std::tie(season.firstDay.year, season.firstDay.month, season.firstDay.day) ||
      season.firstDay.year != season.key.year || season.lastDay.year > season.key.year + 1)
    Refuse("days outside the season");
  season.toto = Flag(f[5], "toto");
}

CompetitionDescription ReadCompLine(const std::vector<std::string_view>& f) {
  if (f.size() < kCompFields) Refuse("short COMP line");
  CompetitionDescription comp;
  comp.code = Name(f[1], false, "code");
  comp.display = Name(f[2], false, "display name");
  comp.league = Name(f[3], false, "league");
  comp.clubs = Number(f[4], 1, kMaxTeams, "clubs");
  comp.rounds = Number(f[5], 1, kMaxMatchSlots, "rounds");
  comp.matchesPerRound = Number(f[6], 1, kMaxMatchSlots, "matches a round");
  // Each factor is within bounds by itself, but the product is what fills the match slots: 30
  // rounds of 8 matches need 240.
  if (comp.rounds * comp.matchesPerRound > kMaxMatchSlots) Refuse("too many matches");
  comp.rests = Flag(f[7], "rests");
  constexpr int kPoints = 100;
  PointRules& p = comp.rules.points;
  // Pairs each field index with the member it fills, so the order here is the column order of the
  // COMP line.
  for (auto [k, member] : {std::pair{8, &PointRules::win},
                           {9, &PointRules::extraTimeWin},
                           {10, &PointRules::draw},
                           {11, &PointRules::penaltyWin},
                           {12, &PointRules::penaltyLoss},
                           {13, &PointRules::loss}})
    p.*member = Number(f[k], -kPoints, kPoints, "points");
  comp.extraTime = Flag(f[14], "extra time");
  comp.penalties = Flag(f[15], "penalties");
  comp.rules.order = TieBreaks(f[16]);
  // Empty is allowed and means the competition is no stage of a year table.
  comp.yearTable = Name(f[17], true, "year table");
  return comp;
}

ZoneDescription ReadZoneLine(const std::vector<std::string_view>& f) {
  if (f.size() < kZoneFields) Refuse("short ZONE line");
  ZoneDescription zone;
  zone.code = Name(f[1], false, "zone code");
  zone.kind = Zone(f[2]);
  zone.fromPlace = Number(f[3], 1, kMaxTeams, "place");
  // The first place is the lower bound of the last, so a zone covers at least one place and a
  // reversed range is refused.
  zone.toPlace = Number(f[4], zone.fromPlace, kMaxTeams, "place");
  return zone;
}

// A club, a play-off or a note: Shift-JIS text of a bounded length.
std::string Text(std::string_view field, bool mayBeEmpty, const char* what) {
  if (field.size() > kMaxOutcomeText || (field.empty() && !mayBeEmpty))
    Refuse(std::string("bad ") + what + ": '" + std::string(field.substr(0, 64)) + "'");
  return std::string(field);
}

ClubOutcome ReadOutcomeLine(const std::vector<std::string_view>& f) {
  if (f.size() < kOutcomeFields) Refuse("short OUTCOME line");
  ClubOutcome outcome;
  outcome.code = Name(f[1], false, "outcome code");
  outcome.place = Number(f[2], 1, kMaxTeams, "place");
  outcome.club = Text(f[3], false, "club");
  const std::pair<std::string_view, ClubFate> kFates[] = {{"promoted", ClubFate::kPromoted},
                                                          {"relegated", ClubFate::kRelegated},
                                                          {"stayed", ClubFate::kStayed}};
  const auto fate = std::find_if(std::begin(kFates), std::end(kFates),
                                 [&](const auto& entry) { return entry.first == f[4]; });
  if (fate == std::end(kFates)) Refuse("bad fate: '" + std::string(f[4]) + "'");
  outcome.fate = fate->second;
  outcome.via = Text(f[5], true, "play-off");
  outcome.note = Text(f[6], true, "note");
  return outcome;
}

// Codes name files and commands: each once; zones name a competition or a year table.
void Check(const SeasonDescription& season) {
  if (season.competitions.empty()) Refuse("no COMP line");
  for (int k = 0; k < season.CompetitionCount(); ++k) {
    // FindCode returns the first match, so a repeated code finds an index before k. It ignores
    // case, so "J11" and "j11" clash as well.
    if (season.FindCode(season.competitions[k].code) != k) Refuse("code twice");
  }
  for (const ZoneDescription& zone : season.zones) {
    const int comp = season.FindCode(zone.code);
    const std::vector<int> stages = season.StagesOf(zone.code);
    // A competition's code goes before a year table's, and a year table has the size of its first
    // stage. A code that names neither gets 0 clubs, and as toPlace is at least 1 the test below
    // refuses it too.
    const int clubs = comp >= 0        ? season.competitions[comp].clubs
                      : stages.empty() ? 0
                                       : season.competitions[stages.front()].clubs;
    if (zone.toPlace > clubs) Refuse("zone outside its table: '" + zone.code + "'");
  }
  for (const ClubOutcome& outcome : season.outcomes) {
    if (season.FindCode(outcome.code) < 0 && season.StagesOf(outcome.code).empty())
      Refuse("outcome of no table: '" + outcome.code + "'");
  }
}

}  // namespace

SeasonFileResult ParseSeasonLines(const Pieces& pieces) {
  SeasonDescription season;
  bool seasonLine = false;
  // These are views; the readers copy what they keep into strings and numbers, so the season does
  // not depend on the lines afterwards.
  std::vector<std::string_view> fields;
  try {
    for (const std::string_view line : pieces) {
      if (ClassifyLine(line, false) != LineKind::kData) continue;
      SplitFields(line, fields);
      if (fields.empty()) continue;
      if (fields[0] == "SEASON") {
        // A second SEASON line would overwrite the key and the days of the first.
        if (seasonLine) Refuse("SEASON line twice");
        ReadSeasonLine(fields, season);
        seasonLine = true;
      } else if (fields[0] == "COMP") {
        // Tested before the line is added, so the 32nd competition is taken and the 33rd refused.
        if (season.CompetitionCount() == kMaxCompetitions) Refuse("too many COMP lines");
        season.competitions.push_back(ReadCompLine(fields));
      } else if (fields[0] == "ZONE") {
        if (season.zones.size() == kMaxZones) Refuse("too many ZONE lines");
        season.zones.push_back(ReadZoneLine(fields));
      } else if (fields[0] == "OUTCOME") {
        if (season.outcomes.size() == kMaxZones) Refuse("too many OUTCOME lines");
        season.outcomes.push_back(ReadOutcomeLine(fields));
      }
    }
    // Tested after the loop because the SEASON line may stand anywhere among the others.
    if (!seasonLine) Refuse("no SEASON line");
    Check(season);
  } catch (const Refusal& refusal) {
    return {std::nullopt, refusal.why};
  }
  return {std::move(season), {}};
}

std::string SeasonFileName(const SeasonKey& key) { return key.Stem() + std::string(kSuffix); }

std::optional<SeasonKey> SeasonOfFileName(std::string_view name) {
  if (!name.ends_with(kSuffix)) return std::nullopt;
  // "2026-27Season.txt" leaves "2026-27". The bare suffix leaves an empty stem, which yields no
  // key.
  return ParseSeasonStem(name.substr(0, name.size() - kSuffix.size()));
}
