// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zones.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "ClubLineage.h"
#include "FinalTable.h"
#include "record/CsvTable.h"

namespace {

// Clubs that left the league other than by their place: the Flügels merged into the
// Marinos after 1998, the J-22 selection and the U-23 sides were withdrawn.
const std::pair<int, const char*> kWithdrawn[] = {
    {1998, "横浜Ｆ"}, {2015, "J-22"}, {2019, "Ｆ東23"}, {2020, "Ｃ大23"}, {2020, "Ｇ大23"}};

constexpr int kOutside = 4;  // below J3: the JFL, or no league at all

int LeagueRank(const std::string& league) {
  return league == "J1" ? 1 : league == "J2" ? 2 : league == "J3" ? 3 : kOutside;
}

struct Table {
  std::string code;  // the competition's code, or "J1" for a year table
  int league = 0;
  bool yearTable = false;      // its champion is the championship's, not its first place
  std::vector<TableRow> rows;  // final order: the row's index is its place - 1
};

// The season's final tables: each single table, and a year table of its stages.
std::vector<Table> TablesOf(const SeasonFacts& season) {
  std::vector<Table> tables;
  std::optional<CompetitionFacts> year;
  for (const CompetitionFacts& comp : season.competitions) {
    if (!HasResults(comp)) continue;
    if (comp.stage == 0) {
      tables.push_back({comp.fileKey, LeagueRank(comp.leagueName), false, FinalTable(comp)});
    } else if (!year) {
      year = comp;
    } else {
      year->rounds.insert(year->rounds.end(), comp.rounds.begin(), comp.rounds.end());
    }
  }
  if (year) tables.insert(tables.begin(), {"J1", 1, true, FinalTable(*year)});
  return tables;
}

// Each club (under its latest name) and the rank of its league in `season`; J3's
// clubs from the record where the season's files leave J3 out (2015, 2016).
std::map<std::string, int> Leagues(const std::filesystem::path& inputDir,
                                   const SeasonFacts& season) {
  std::map<std::string, int> leagues;
  for (const CompetitionFacts& comp : season.competitions) {
    for (const ClubFacts& club : comp.clubs)
      leagues[ClubOf(club.name)] = LeagueRank(comp.leagueName);
  }
  const std::filesystem::path j3 = YearRecord(inputDir, season.year).parent_path() /
                                   (std::to_string(season.year) + "_allmatch_result-J3.csv");
  if (std::ranges::none_of(leagues, [](const auto& club) { return club.second == 3; }) &&
      season.stem == season.label && std::filesystem::exists(j3)) {
    const CsvTable table(j3);
    for (int row = 0; row < table.RowCount(); ++row) {
      leagues.emplace(ClubOf(table.Field(row, "home_team")), 3);
      leagues.emplace(ClubOf(table.Field(row, "away_team")), 3);
    }
  }
  return leagues;
}

[[noreturn]] void Fail(const SeasonFacts& season, const std::string& what) {
  throw std::runtime_error(season.label + ": " + what);
}

bool IsPromotionPlayOff(const std::string& block) { return block.ends_with("ＰＯ"); }

struct Seat {
  const Table* table = nullptr;
  int place = 0;
};

// The winner of a tie: more goals over its legs (extra time included), else the last
// leg's shoot-out, else away goals over two legs with each club at home once; a single
// match of a promotion play-off left level goes to the better placed club. Empty when
// none of these decides.
std::string TieWinner(const std::vector<const CupMatchFact*>& legs, bool promotionPlayOff,
                      const std::map<std::string, Seat>& seats) {
  const CupMatchFact& last = *legs.back();
  int goals = 0;
  int awayGoals = 0;
  for (const CupMatchFact* leg : legs) {
    const bool lastHome = leg->home == last.home;
    goals += (lastHome ? 1 : -1) * (leg->homeGoals - leg->awayGoals);
    awayGoals += lastHome ? -leg->awayGoals : leg->awayGoals;
  }
  if (goals == 0) goals = last.homePenalties - last.awayPenalties;
  if (goals == 0 && legs.size() == 2 && legs[0]->home == last.away) goals = awayGoals;
  if (goals == 0 && legs.size() == 1 && promotionPlayOff) {
    auto seed = [&](const std::string& club) {
      const auto seat = seats.find(club);
      return seat == seats.end() ? std::pair{kOutside, 0}
                                 : std::pair{seat->second.table->league, seat->second.place};
    };
    goals = seed(last.home) < seed(last.away) ? 1 : seed(last.away) < seed(last.home) ? -1 : 0;
  }
  return goals > 0 ? last.home : goals < 0 ? last.away : "";
}

struct Decided {
  std::string winner;
  std::string loser;
};

// Every tie of the block decided; the last one's result.
Decided DecideBlock(const SeasonFacts& season, const CupFacts& block,
                    const std::map<std::string, Seat>& seats) {
  auto pairing = [](const CupMatchFact& m) { return std::minmax(m.home, m.away); };
  Decided last;
  std::set<std::pair<std::string, std::string>> done;
  for (const CupMatchFact& match : block.matches) {
    if (!done.insert(pairing(match)).second) continue;
    std::vector<const CupMatchFact*> legs;
    for (const CupMatchFact& leg : block.matches) {
      if (pairing(leg) == pairing(match)) legs.push_back(&leg);
    }
    const std::string winner = TieWinner(legs, IsPromotionPlayOff(block.name), seats);
    if (winner.empty()) {
      Fail(season,
           block.name + " " + match.home + " - " + match.away + ": its legs decide no winner");
    }
    last = {winner, winner == match.home ? match.away : match.home};
  }
  return last;
}

struct Place {
  std::string kind;  // the zone, empty for none
  std::string fate;
  std::string via;       // the play-off played, empty for none
  bool defends = false;  // in it to keep the place in this league
  bool Up() const { return fate == "promoted" || (!via.empty() && !defends); }
  bool Down() const { return fate == "relegated" || (!via.empty() && defends); }
};

// Zones of one table from its places, contiguous places of a kind in one range.
void AddZones(const Table& table, const std::vector<Place>& places, std::vector<PlaceZone>& zones) {
  for (const std::string kind : {"champion", "promoted", "playoff", "replacement", "relegated"}) {
    for (std::size_t k = 0; k < places.size(); ++k) {
      const bool champion = k == 0 && kind == "champion" && !table.yearTable;
      if (places[k].kind != kind && !champion) continue;
      const int from = static_cast<int>(k) + 1;
      if (!zones.empty() && zones.back().code == table.code && zones.back().kind == kind &&
          zones.back().toPlace == from - 1) {
        zones.back().toPlace = from;
      } else {
        zones.push_back({table.code, kind, from, from});
      }
    }
  }
}

class SeasonDeriver {
 public:
  SeasonDeriver(const std::filesystem::path& inputDir, const SeasonFacts& season,
                const SeasonFacts* next)
      : m_season(season) {
    m_tables = TablesOf(season);
    if (next) m_next = Leagues(inputDir, *next);
    for (const Table& table : m_tables) {
      for (std::size_t k = 0; k < table.rows.size(); ++k) {
        m_seats[table.rows[k].name] = {&table, static_cast<int>(k) + 1};
      }
    }
  }

  SeasonZones Derive(const std::vector<CupFacts>& playOffs, const std::vector<ZoneNote>& notes) {
    SeasonZones result;
    for (const Table& table : m_tables) {
      std::vector<Place> places(table.rows.size());
      for (std::size_t k = 0; k < places.size(); ++k) {
        places[k].fate = FateOf(table, table.rows[k].name);
        places[k].kind = places[k].fate == "promoted"    ? "promoted"
                         : places[k].fate == "relegated" ? "relegated"
                                                         : "";
      }
      const std::size_t first = result.outcomes.size();
      for (const CupFacts& block : playOffs) Seat(table, block, places, result);
      ExplainGaps(table, places, notes, result);
      std::stable_sort(
          result.outcomes.begin() + static_cast<std::ptrdiff_t>(first), result.outcomes.end(),
          [](const ClubOutcome& a, const ClubOutcome& b) { return a.place < b.place; });
      AddZones(table, places, result.zones);
    }
    for (const CupFacts& block : playOffs) Check(block);
    for (const ZoneNote& note : notes) {
      if (note.stem == m_season.stem && !m_noted.contains(note.club)) {
        Fail(m_season, "the note on " + note.club + " explains no place");
      }
    }
    return result;
  }

 private:
  std::string FateOf(const Table& table, const std::string& club) const {
    if (m_next.empty()) return "stayed";
    for (const auto& [year, name] : kWithdrawn) {
      if (year == m_season.year && club == name) return "stayed";
    }
    const auto next = m_next.find(ClubOf(club));
    const int league = next == m_next.end() ? kOutside : next->second;
    return league < table.league ? "promoted" : league > table.league ? "relegated" : "stayed";
  }

  // The block's clubs of `table`: a club of a higher league than another of the block
  // (a club from outside the leagues counts as lowest) defends its place, the others
  // play for promotion.
  void Seat(const Table& table, const CupFacts& block, std::vector<Place>& places,
            SeasonZones& result) {
    std::set<std::string> clubs;
    for (const CupMatchFact& m : block.matches) clubs.insert({m.home, m.away});
    int lowest = 0;
    for (const std::string& club : clubs) {
      const auto seat = m_seats.find(club);
      lowest = std::max(lowest, seat == m_seats.end() ? kOutside : seat->second.table->league);
    }
    for (const std::string& club : clubs) {
      const auto seat = m_seats.find(club);
      if (seat == m_seats.end() || seat->second.table != &table) continue;
      Place& place = places[seat->second.place - 1];
      place.defends = table.league < lowest;
      place.kind = IsPromotionPlayOff(block.name) && !place.defends ? "playoff" : "replacement";
      place.via = block.name;
      result.outcomes.push_back({table.code, seat->second.place, club, place.fate, block.name, ""});
    }
  }

  // A place above the last that went up without going up, or below the first that
  // went down without going down: the record does not say why, a note must.
  void ExplainGaps(const Table& table, const std::vector<Place>& places,
                   const std::vector<ZoneNote>& notes, SeasonZones& result) {
    auto up = [](const Place& p) { return p.Up(); };
    auto down = [](const Place& p) { return p.Down(); };
    int lastUp = 0;
    int firstDown = static_cast<int>(places.size()) + 1;
    for (std::size_t k = 0; k < places.size(); ++k) {
      if (up(places[k])) lastUp = static_cast<int>(k) + 1;
      if (down(places[k]) && firstDown > static_cast<int>(places.size())) {
        firstDown = static_cast<int>(k) + 1;
      }
    }
    for (std::size_t k = 0; k < places.size(); ++k) {
      const int place = static_cast<int>(k) + 1;
      const bool gap =
          (place < lastUp && !up(places[k])) || (place > firstDown && !down(places[k]));
      if (!gap) continue;
      const std::string& club = table.rows[k].name;
      const auto note = std::ranges::find_if(
          notes, [&](const ZoneNote& n) { return n.stem == m_season.stem && n.club == club; });
      if (note == notes.end()) {
        Fail(m_season, table.code + " " + std::to_string(place) + "位 " + club +
                           ": out of its place's zone, and no note says why");
      }
      m_noted.insert(club);
      result.outcomes.push_back({table.code, place, club, places[k].fate, "", note->note});
    }
  }

  // The last tie's winner may not go down nor its loser up.
  void Check(const CupFacts& block) const {
    const Decided decided = DecideBlock(m_season, block, m_seats);
    auto fate = [&](const std::string& club) {
      const auto seat = m_seats.find(club);
      return seat == m_seats.end() ? std::string() : FateOf(*seat->second.table, club);
    };
    if (fate(decided.winner) == "relegated" || fate(decided.loser) == "promoted") {
      Fail(m_season, block.name + ": the next season contradicts " + decided.winner + "'s win");
    }
  }

  const SeasonFacts& m_season;
  std::vector<Table> m_tables;
  std::map<std::string, int> m_next;
  std::map<std::string, ::Seat> m_seats;
  std::set<std::string> m_noted;
};

// The special season of groups mixing J2 and J3 had no promotion or relegation; its
// successor is the next season of separate leagues.
bool MixedLeagues(const SeasonFacts& season) {
  return std::ranges::any_of(season.competitions, [](const CompetitionFacts& c) {
    return LeagueRank(c.leagueName) == kOutside;
  });
}

}  // namespace

std::vector<ZoneNote> LoadZoneNotes(const std::filesystem::path& inputDir) {
  const CsvTable table(inputDir / "facts" / "zone-notes.csv");
  std::vector<ZoneNote> notes;
  for (int row = 0; row < table.RowCount(); ++row) {
    notes.push_back(
        {table.Field(row, "season"), table.Field(row, "club"), table.Field(row, "note")});
  }
  return notes;
}

std::vector<SeasonZones> DeriveZones(const std::filesystem::path& inputDir,
                                     const std::vector<const SeasonFacts*>& seasons,
                                     const std::vector<std::vector<CupFacts>>& playOffs,
                                     const std::vector<ZoneNote>& notes) {
  std::vector<SeasonZones> zones(seasons.size());
  for (std::size_t k = 0; k < seasons.size(); ++k) {
    if (MixedLeagues(*seasons[k])) continue;
    const SeasonFacts* next = nullptr;
    for (std::size_t n = k + 1; n < seasons.size() && !next; ++n) {
      if (!MixedLeagues(*seasons[n])) next = seasons[n];
    }
    zones[k] = SeasonDeriver(inputDir, *seasons[k], next).Derive(playOffs[k], notes);
  }
  return zones;
}
