// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/LeagueHistory.h"

#include <algorithm>
#include <map>

#include "history/CupRuns.h"
#include "season/AnnualTable.h"
#include "season/ClubResult.h"
#include "season/Crowds.h"
#include "season/PlaceZones.h"
#include "season/SeasonData.h"
#include "season/Standings.h"
#include "season/TableScope.h"

namespace {

// A mixed group (2026's J2J3) names no league of its own.
bool IsLeague(std::string_view league) {
  return league == "J1" || league == "J2" || league == "J3";
}

// The final table of `scope` (a competition, or kScopeYear), best first.
std::vector<StandingRow> FinalTable(const CSeasonData& store, int scope,
                                    std::vector<unsigned>& marks) {
  // `marks` runs parallel to the rows and is appended to, so the caller passes it in empty.
  std::vector<StandingRow> rows;
  if (scope == kScopeYear) {
    for (const AnnualRow& row : AnnualStandings(store)) {
      rows.push_back(row.total);
      marks.push_back(row.marks);
    }
    return rows;
  }
  const int rounds = store.GetRoundCount(scope);
  const int clubs = store.GetTeamCount(scope);
  // Rows are stored round by round, so the last round starts at (rounds - 1) * clubs: with 34
  // rounds of 18 clubs, rows 594 to 611. Without a round there is no table, and the test on
  // `rounds` keeps the index from going negative.
  for (int j = 0; rounds > 0 && j < clubs; ++j) {
    rows.push_back(store.GetStandingRow(scope, (rounds - 1) * clubs + j));
    // Only the year table carries marks; a zero keeps the two lists the same length.
    marks.push_back(0);
  }
  return rows;
}

bool Played(const std::vector<StandingRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const StandingRow& r) { return r.played > 0; });
}

}  // namespace

// The stores are expected oldest first: the season lines keep that order, and ResolveMixedLeagues
// and the club histories read it as time.
CLeagueHistory::CLeagueHistory(const std::vector<const CSeasonData*>& stores, ClubLineage lineage)
    : m_lineage(std::move(lineage)) {
  for (const CSeasonData* store : stores) {
    if (store) AddSeason(*store);
  }
  // Has to wait until every season is in, since a mixed group is settled by the seasons after it
  // as well as before it.
  ResolveMixedLeagues();
  // Meetings on the same day keep the order they were added in, so a season's league matches come
  // before its cup matches.
  std::stable_sort(m_meetings.begin(), m_meetings.end(),
                   [](const Meeting& a, const Meeting& b) { return a.date < b.date; });
  // Drawn from m_seasons alone: a club known only from cup matches or from a season not yet begun
  // is not in the list.
  for (const ClubSeason& line : m_seasons) m_clubs.push_back(line.club);
  std::sort(m_clubs.begin(), m_clubs.end());
  m_clubs.erase(std::unique(m_clubs.begin(), m_clubs.end()), m_clubs.end());
}

std::optional<std::string> CLeagueHistory::FindClub(std::string_view name) const {
  return m_lineage.FindClub(name, m_clubs);
}

std::string CLeagueHistory::LeagueOf(const SeasonKey& season, std::string_view club) const {
  for (const ClubSeason& line : m_seasons) {
    if (line.season == season && line.club == club) return line.league;
  }
  return {};
}

std::string CLeagueHistory::LeagueOf(const Meeting& match) const {
  // A cup match returns its compLeague, which AddCups does not set. A match of a mixed group goes
  // by the league settled for its home club, even if the visitor's is another.
  if (!match.league || IsLeague(match.compLeague)) return match.compLeague;
  return LeagueOf(match.season, match.home);
}

// Goes over the tables twice: first to learn whether the season has begun, then to store them. One
// match played in one table makes the whole season count, so a league that starts later is stored
// in m_seasons too, with its unplayed table.
void CLeagueHistory::AddSeason(const CSeasonData& store) {
  const SeasonDescription& season = store.GetSeason();
  bool counted = false;
  std::vector<std::pair<int, int>> tables;  // scope, division
  for (int division : season.Divisions()) {
    const bool year = !season.competitions[division].yearTable.empty();
    tables.emplace_back(year ? kScopeYear : division, division);
  }
  for (const auto& [scope, division] : tables) {
    std::vector<unsigned> marks;
    counted = Played(FinalTable(store, scope, marks)) || counted;
  }
  // Marks where this season's lines begin, so the loop at the end gives cups to these and not to
  // earlier seasons.
  const std::size_t first = m_seasons.size();
  for (const auto& [scope, division] : tables) AddTable(store, scope, division, counted);
  // A season not yet begun leaves only its lines in m_fixturesOnly; no meetings are taken from it.
  if (!counted) return;
  AddMatches(store);
  AddCups(store);
  const std::vector<CupMatch> cups = [&store] {
    std::vector<CupMatch> all;
    for (int k = 0; k < store.GetCupMatchCount(); ++k) all.push_back(store.GetCupMatch(k));
    return all;
  }();
  for (std::size_t k = first; k < m_seasons.size(); ++k) {
    // The cup file uses the season's own spelling, so the search goes by row.name and not by the
    // club's latest name.
    m_seasons[k].cups = CupRunsOf(cups, m_seasons[k].row.name);
  }
}

void CLeagueHistory::AddTable(const CSeasonData& store, int scope, int division, bool counted) {
  const SeasonDescription& season = store.GetSeason();
  const CompetitionDescription& comp = season.competitions[division];
  std::vector<unsigned> marks;
  const std::vector<StandingRow> rows = FinalTable(store, scope, marks);
  const std::vector<PlaceZone> zones = ZonesOf(store, scope);
  // Crowds are counted only for a season that has begun. Otherwise the list is empty and the crowd
  // fields keep their initial values.
  const SeasonCrowds crowds = counted ? CountCrowds(store) : SeasonCrowds{};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    ClubSeason line;
    line.season = season.key;
    // `club` holds the latest name, which ties the seasons together, while `row` keeps the
    // spelling of the season.
    line.club = m_lineage.ClubOf(season.key, rows[k].name);
    line.league = comp.league;
    line.table = scope == kScopeYear ? comp.yearTable : comp.display;
    line.command = scope == kScopeYear ? SeasonDescription::YearTableCode(comp.yearTable)
                                       : season.CommandCode(division);
    line.yearTable = scope == kScopeYear;
    line.points = comp.rules.HasPoints();
    line.clubs = static_cast<int>(rows.size());
    line.row = rows[k];
    for (const PlaceZone& zone : zones) {
      // Zones may overlap, and a place collects each one it lies in: with zones 1-1 and 1-3, first
      // place gets two outcomes and third place one.
      if (line.row.rank >= zone.from && line.row.rank <= zone.to)
        line.outcomes.push_back(zone.kind);
    }
    line.champion = (marks[k] & kChampion) != 0;
    // True from the season's last day on, that day included, as seen from the counting date.
    line.complete = store.GetCountingDate().today >= store.GetSpan().last;
    for (const ClubCrowds& club : crowds.clubs) {
      // Crowds come from the same store as the table, so both use the season's spelling; line.club
      // might not match.
      if (club.division == division && club.name == rows[k].name) {
        line.homeMatches = club.homeMatches;
        line.averageCrowd = club.average;
      }
    }
    (counted ? m_seasons : m_fixturesOnly).push_back(std::move(line));
  }
}

void CLeagueHistory::AddMatches(const CSeasonData& store) {
  const SeasonDescription& season = store.GetSeason();
  const CountingDate date = store.GetCountingDate();
  for (int comp = 0; comp < season.CompetitionCount(); ++comp) {
    for (int s = 0; s < store.GetMatchSlotCount(comp); ++s) {
      const MatchRecord m = store.GetMatchAt(comp, s);
      // Matches the counting date leaves out do not become meetings, so the record agrees with the
      // tables of that date.
      if (!date.Counts(m)) continue;
      Meeting meeting;
      meeting.season = season.key;
      meeting.date = date.DayOf(m);
      meeting.league = true;
      meeting.comp = comp;
      meeting.competition = season.competitions[comp].display;
      meeting.command = season.CommandCode(comp);
      // Kept as the season names it, a mixed group included. LeagueOf turns it into a league when
      // asked, after the mixed groups have been settled.
      meeting.compLeague = season.competitions[comp].league;
      meeting.roundNo = m.roundNo;
      meeting.home = m_lineage.ClubOf(season.key, m.homeTeam);
      meeting.away = m_lineage.ClubOf(season.key, m.awayTeam);
      meeting.homeName = m.homeTeam;
      meeting.awayName = m.awayTeam;
      meeting.homeGoals = m.homeGoals;
      meeting.awayGoals = m.awayGoals;
      meeting.extraTime = DecisionOf(m) == Decision::kVgoal;
      // Penalties are taken over only when they decided the match, because OutcomeFor reads
      // unequal penalties after level goals as a win for one side.
      if (DecisionOf(m) == Decision::kPenalties) {
        meeting.homePenalties = m.homePk;
        meeting.awayPenalties = m.awayPk;
      }
      meeting.attendance = m.attendance;
      meeting.stadium = m.stadium;
      m_meetings.push_back(std::move(meeting));
    }
  }
}

// Fills the same Meeting as AddMatches but does not set `league`, `comp`, `compLeague` or
// `roundNo`, which belong to league matches; `stage` is set instead.
void CLeagueHistory::AddCups(const CSeasonData& store) {
  const SeasonKey& key = store.GetKey();
  const SeasonCalendar& calendar = store.GetCalendar();
  const LocalDate today = store.GetCountingDate().today;
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    const CupMatch c = store.GetCupMatch(k);
    // The cup file gives a month and a day only; the season's calendar turns them into a full date
    // that can be compared and sorted.
    const LocalDate day = calendar.DateOf(c.month, c.day);
    // Leaves out ties still to come and those whose teams are not yet named.
    if (day > today || c.homeTeam.empty() || c.awayTeam.empty()) continue;
    Meeting meeting;
    meeting.season = key;
    meeting.date = day;
    meeting.competition = c.competition;
    meeting.stage = c.stage;
    meeting.home = m_lineage.ClubOf(key, c.homeTeam);
    meeting.away = m_lineage.ClubOf(key, c.awayTeam);
    meeting.homeName = c.homeTeam;
    meeting.awayName = c.awayTeam;
    meeting.homeGoals = c.homeGoals;
    meeting.awayGoals = c.awayGoals;
    meeting.homePenalties = c.homePenalties;
    meeting.awayPenalties = c.awayPenalties;
    meeting.extraTime = c.extraTime != 0;
    meeting.attendance = c.attendance;
    meeting.stadium = c.stadium;
    m_meetings.push_back(std::move(meeting));
  }
}

// A club of a mixed group counts in the league it plays next (the season after the
// special season sorts its clubs back into J2 and J3), else the one it played before.
void CLeagueHistory::ResolveMixedLeagues() {
  // With lines in time order, `before` is overwritten until it holds the latest earlier league,
  // while `after` keeps the first later one. A club in J3 in 2025 and J2 in 2027 counts as J2 for
  // a mixed 2026; without a 2027 line it counts as J3.
  const auto leagueNear = [this](const ClubSeason& mixed) -> std::string {
    std::string before;
    std::string after;
    // Seasons not yet begun are searched too, so next season's fixtures settle the league before a
    // match is played. Played seasons come first and so have precedence for `after`.
    for (const auto* lines : {&m_seasons, &m_fixturesOnly}) {
      for (const ClubSeason& other : *lines) {
        if (other.club != mixed.club || !IsLeague(other.league)) continue;
        if (other.season < mixed.season) before = other.league;
        if (other.season > mixed.season && after.empty()) after = other.league;
      }
    }
    return after.empty() ? before : after;
  };
  for (ClubSeason& line : m_seasons) {
    if (IsLeague(line.league)) continue;
    const std::string league = leagueNear(line);
    // A club with no other season in a league keeps the mixed group's name.
    if (!league.empty()) line.league = league;
  }
}
