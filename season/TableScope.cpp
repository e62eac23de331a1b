// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/TableScope.h"

#include <algorithm>
#include <tuple>

#include "season/Standings.h"

namespace {

// Gathers a scope's matches into one value and counts league tables from it. MatchesOf fills in
// clubs, rules and matches, and drops every match whose round or club ids are out of range.
// CountTable and ClubMatchesByDate rely on that, as they turn a club id into a row index without a
// check of their own.
bool IsClub(int32_t id, std::size_t clubs) { return id >= 1 && id <= static_cast<int64_t>(clubs); }

// Adds the matches of `comp` with rounds 1 .. rounds, numbered from `firstRound` on.
void AddCompetition(const CSeasonData& store, int comp, int firstRound, ScopeMatches& scope) {
  const int rounds = store.GetRoundCount(comp);
  for (int s = 0; s < store.GetMatchSlotCount(comp); ++s) {
    MatchRecord m = store.GetMatchAt(comp, s);
    if (m.roundNo < 1 || m.roundNo > rounds) continue;
    if (!IsClub(m.homeId, scope.clubs.size()) || !IsClub(m.awayId, scope.clubs.size())) continue;
    // With firstRound 16, the competition's round 1 becomes 16 and its round 3 becomes 18.
    m.roundNo += firstRound - 1;
    scope.matches.push_back(std::move(m));
  }
  // Adds the full round count even when matches were skipped, so the numbering of a following
  // stage does not shift.
  scope.rounds += rounds;
}

}  // namespace

bool IsScope(const CSeasonData& store, int scope) {
  return (scope >= 0 && scope < store.GetCompetitionCount()) || scope == kScopeYear;
}

ScopeMatches MatchesOf(const CSeasonData& store, int scope) {
  return MatchesOf(store, scope, store.GetCountingDate());
}

ScopeMatches MatchesOf(const CSeasonData& store, int scope, const CountingDate& date) {
  ScopeMatches result;
  result.date = date;
  // The result then carries the date but no clubs, so a table counted from it is empty.
  if (!IsScope(store, scope)) return result;
  // Both stages name their clubs by the 1st-stage list's ids.
  const int listComp = scope == kScopeYear ? kJ1First : scope;
  if (const CompetitionDescription* entry = store.GetSeason().Competition(listComp))
    result.rules = entry->rules;
  for (int k = 0; k < store.GetTeamCount(listComp); ++k) {
    result.clubs.push_back(store.GetTeam(listComp, k));
  }
  if (scope == kScopeYear) {
    AddCompetition(store, kJ1First, 1, result);
    // The first stage must already be added, since result.rounds then holds its round count.
    AddCompetition(store, kJ1Second, result.rounds + 1, result);
  } else {
    AddCompetition(store, scope, 1, result);
  }
  return result;
}

std::vector<StandingRow> RankedTable::BestFirstRows() const {
  std::vector<StandingRow> best;
  for (int k : bestFirst) best.push_back(rows[k]);
  return best;
}

RankedTable RankTable(std::vector<StandingRow> rows, const std::vector<TieBreak>& tieBreaks) {
  RankedTable table{std::move(rows), {}};
  // bestFirst comes in empty, so RankRows fills it; it leaves the numbers worst-first, hence the
  // reversal.
  RankRows(table.rows, table.bestFirst, tieBreaks);
  std::reverse(table.bestFirst.begin(), table.bestFirst.end());
  return table;
}

RankedTable CountTable(const ScopeMatches& scope, int lastRound, TableSide side) {
  std::vector<StandingRow> rows(scope.clubs.size());
  for (std::size_t k = 0; k < rows.size(); ++k) rows[k].name = scope.clubs[k].name;
  // Takes the side that is not counted, because CountResult always needs two rows; it is cleared
  // after each match so that nothing adds up in it.
  StandingRow unused;
  for (const MatchRecord& m : scope.matches) {
    if (m.roundNo > lastRound || !scope.Counts(m)) continue;
    StandingRow& home = side == TableSide::kAway ? unused : rows[m.homeId - 1];
    StandingRow& away = side == TableSide::kHome ? unused : rows[m.awayId - 1];
    CountResult(m, home, away, scope.rules.points);
    unused = StandingRow{};
  }
  return RankTable(std::move(rows), scope.rules.order);
}

std::vector<std::vector<const MatchRecord*>> ClubMatchesByDate(const ScopeMatches& scope) {
  std::vector<std::vector<const MatchRecord*>> clubs(scope.clubs.size());
  for (const MatchRecord& m : scope.matches) {
    if (!scope.Counts(m)) continue;
    // The pointers lead into scope.matches, so the lists hold only while that vector lives
    // unchanged.
    clubs[m.homeId - 1].push_back(&m);
    clubs[m.awayId - 1].push_back(&m);
  }
  // By the season's calendar, so that a month after the new year follows December.
  const SeasonCalendar& calendar = scope.date.calendar;
  const auto earlier = [&calendar](const MatchRecord* a, const MatchRecord* b) {
    return std::tuple(MatchDay(calendar, *a), a->hour, a->minute) <
           std::tuple(MatchDay(calendar, *b), b->hour, b->minute);
  };
  for (auto& list : clubs) std::stable_sort(list.begin(), list.end(), earlier);
  return clubs;
}

// Counts the match into two blank rows, so the points come from the same code that builds the
// tables.
int PointsFor(const MatchRecord& match, bool home, const PointRules& points) {
  StandingRow homeRow, awayRow;
  CountResult(match, homeRow, awayRow, points);
  return home ? homeRow.points : awayRow.points;
}
