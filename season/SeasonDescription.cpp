// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/SeasonDescription.h"

#include <algorithm>

namespace {

// Answers lookups over a season's competitions and zones by index, code or year table, and derives
// the names shown and typed for them. An index is a position in `competitions`, so list order
// decides which match is found first. Stages that share a year table are tied together by
// TeamListOf, on which Divisions and CompetitionsOf build. Command codes are not stored: they are
// built afresh on each call, and the lookups by command code compare against those.
bool SameAsciiFolded(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

bool StandingRules::HasPoints() const {
  return std::find(order.begin(), order.end(), TieBreak::kPoints) != order.end();
}

const CompetitionDescription* SeasonDescription::Competition(int comp) const {
  return comp >= 0 && comp < CompetitionCount() ? &competitions[comp] : nullptr;
}

int SeasonDescription::FindCode(std::string_view code) const {
  for (int k = 0; k < CompetitionCount(); ++k) {
    if (SameAsciiFolded(competitions[k].code, code)) return k;
  }
  return -1;
}

int SeasonDescription::FirstOfLeague(std::string_view league) const {
  for (int k = 0; k < CompetitionCount(); ++k) {
    if (competitions[k].league == league) return k;
  }
  return -1;
}

std::vector<int> SeasonDescription::StagesOf(std::string_view yearTable) const {
  std::vector<int> stages;
  for (int k = 0; k < CompetitionCount(); ++k) {
    // An empty key matches nothing; without this test the competitions that have no year table
    // would pass for stages of one table.
    if (!yearTable.empty() && competitions[k].yearTable == yearTable) stages.push_back(k);
  }
  return stages;
}

std::vector<std::string> SeasonDescription::YearTables() const {
  std::vector<std::string> tables;
  for (const CompetitionDescription& comp : competitions) {
    if (!comp.yearTable.empty() &&
        std::find(tables.begin(), tables.end(), comp.yearTable) == tables.end())
      tables.push_back(comp.yearTable);
  }
  return tables;
}

int SeasonDescription::TeamListOf(int comp) const {
  const CompetitionDescription* entry = Competition(comp);
  // An index outside the list comes back unchanged rather than as an error.
  if (!entry || entry->yearTable.empty()) return comp;
  // `comp` is itself a stage of this table, so the list has at least one element for front().
  return StagesOf(entry->yearTable).front();
}

std::vector<int> SeasonDescription::Divisions() const {
  std::vector<int> divisions;
  for (int k = 0; k < CompetitionCount(); ++k) {
    // With two J1 stages at 0 and 1 and J2 at 2, the team lists are 0, 0 and 2, so the divisions
    // are 0 and 2.
    if (TeamListOf(k) == k) divisions.push_back(k);
  }
  return divisions;
}

std::vector<int> SeasonDescription::CompetitionsOf(int division) const {
  std::vector<int> comps;
  for (int k = 0; k < CompetitionCount(); ++k) {
    if (TeamListOf(k) == division) comps.push_back(k);
  }
  return comps;
}

std::string SeasonDescription::ShortName(int comp) const {
  const CompetitionDescription* entry = Competition(comp);
  if (!entry) return {};
  const std::string& table = entry->yearTable;
  if (table.empty() || !entry->display.starts_with(table) || entry->display == table)
    return entry->display;
  return table + " " + entry->display.substr(table.size());
}

int SeasonDescription::ZonePlaces(std::string_view code, ZoneKind kind) const {
  for (const ZoneDescription& zone : zones) {
    // Both ends count, so places 3 to 5 make 3. The first zone that matches decides; later ones of
    // the same code and kind are not added.
    if (zone.code == code && zone.kind == kind) return zone.toPlace - zone.fromPlace + 1;
  }
  return 0;
}

std::string SeasonDescription::CommandCode(int comp) const {
  const CompetitionDescription* entry = Competition(comp);
  if (!entry) return {};
  const std::string& prefix = entry->yearTable.empty() ? entry->league : entry->yearTable;
  // A display name equal to its prefix stops here, as it would otherwise end in a bare dash.
  if (prefix.empty() || !entry->display.starts_with(prefix) || entry->display == prefix)
    return Lower(entry->display);
  std::string rest = Lower(std::string_view(entry->display).substr(prefix.size()));
  // "J2J3-EastA" in league "J2J3" leaves "-easta"; its own dash must go before the single one is
  // put back for "j2j3-easta".
  std::erase(rest, '-');
  return Lower(prefix) + "-" + rest;
}

std::string SeasonDescription::YearTableCode(std::string_view yearTable) {
  return Lower(yearTable) + "-year";
}

std::vector<std::string> SeasonDescription::CommandCodes() const {
  std::vector<std::string> codes;
  for (int k = 0; k < CompetitionCount(); ++k) {
    codes.push_back(CommandCode(k));
    const std::string& table = competitions[k].yearTable;
    // The stages ascend, so back() is the last one and the table's code is added just once.
    if (!table.empty() && StagesOf(table).back() == k) codes.push_back(YearTableCode(table));
  }
  return codes;
}

int SeasonDescription::FindCommandCode(std::string_view code) const {
  for (int k = 0; k < CompetitionCount(); ++k) {
    if (SameAsciiFolded(CommandCode(k), code)) return k;
  }
  return -1;
}

std::string SeasonDescription::FindYearTableCode(std::string_view code) const {
  for (const std::string& table : YearTables()) {
    if (SameAsciiFolded(YearTableCode(table), code)) return table;
  }
  return {};
}
