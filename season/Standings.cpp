// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Standings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "season/ClubResult.h"

namespace {

void Add(int32_t& counter, int64_t amount) {
  const int64_t sum = int64_t{counter} + amount;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  counter = static_cast<int32_t>(sum > kMax ? kMax : sum < kMin ? kMin : sum);
}

// The row's values in tie-break order, unused places 0: the goal difference of two
// int32 counters needs 64 bits.
using RankingKey = std::array<int64_t, 4>;

RankingKey KeyOf(const StandingRow& row, const std::vector<TieBreak>& tieBreaks) {
  RankingKey key{};
  for (std::size_t k = 0; k < tieBreaks.size() && k < key.size(); ++k) {
    switch (tieBreaks[k]) {
      case TieBreak::kPoints:
        key[k] = row.points;
        break;
      case TieBreak::kWins:
        key[k] = row.Wins();
        break;
      case TieBreak::kGoalDifference:
        key[k] = row.GoalDifference();
        break;
      case TieBreak::kGoalsFor:
        key[k] = row.goalsFor;
        break;
    }
  }
  return key;
}

void AddGoals(StandingRow& row, int32_t scored, int32_t conceded) {
  Add(row.played, 1);
  Add(row.goalsFor, scored);
  Add(row.goalsAgainst, conceded);
}

// Counts the result in the side's win, draw or loss counter and in the row's
// V-goal and shoot-out counters.
void AddOutcome(const ClubResult& result, int32_t& wins, int32_t& draws, int32_t& losses,
                StandingRow& row) {
  const bool vgoal = result.decision == Decision::kVgoal;
  const bool penalties = result.decision == Decision::kPenalties;
  if (result.Won()) {
    Add(wins, 1);
    if (vgoal) Add(row.vgoalWins, 1);
    if (penalties) Add(row.pkWins, 1);
  } else if (result.Lost()) {
    Add(losses, 1);
    if (vgoal) Add(row.vgoalLosses, 1);
    if (penalties) Add(row.pkLosses, 1);
  } else {
    Add(draws, 1);
  }
}

// One running table: rows in team-file order, an order worst-first and the rows
// of each team name, so that a match finds its teams' places without a search.
class StandingsTable {
 public:
  StandingsTable(const std::vector<TeamRecord>& teams, const CountingDate& date,
                 const StandingRules& rules)
      : m_teams(teams), m_date(date), m_rules(rules), m_sameName(teams.size(), -1) {
    // Rows of one name are chained from the first in file order.
    for (int k = static_cast<int>(teams.size()) - 1; k >= 0; --k) {
      auto [entry, added] = m_firstNamed.try_emplace(teams[k].name, k);
      if (!added) {
        m_sameName[k] = entry->second;
        entry->second = k;
      }
    }
    m_position.resize(teams.size());
    Reset();
  }

  // Empties the rows; the order stays as a starting point for the next ranking.
  void Reset() {
    m_rows.assign(m_teams.size(), StandingRow{});
    for (std::size_t k = 0; k < m_teams.size(); ++k) m_rows[k].name = m_teams[k].name;
  }

  // Marks both teams as through the match's round and counts it if it was played.
  void Add(const MatchRecord& m) {
    if (!IsRow(m.homeId) || !IsRow(m.awayId)) return;
    StandingRow& home = m_rows[m.homeId - 1];
    StandingRow& away = m_rows[m.awayId - 1];
    home.roundNo = away.roundNo = m.roundNo;
    home.roundDone = away.roundDone = m.roundDone;
    if (m_date.Counts(m)) CountResult(m, home, away, m_rules.points);
  }

  // Ranks the rows from the last order and notes where each row stands in it.
  void Rank() {
    RankRows(m_rows, m_order, m_rules.order);
    for (std::size_t pos = 0; pos < m_order.size(); ++pos) m_position[m_order[pos]] = pos;
  }

  // The row at place `position` of the table read best-first.
  const StandingRow& Best(int position) const {
    return m_rows[m_order[m_order.size() - 1 - position]];
  }

  // Gives the match the places of the rows named as its teams (of several rows of
  // one name, the one worst placed); a name without a row leaves its place.
  void WriteRanks(MatchRecord& match) const {
    if (const StandingRow* home = WorstNamed(match.homeTeam)) match.homeRank = home->rank;
    if (const StandingRow* away = WorstNamed(match.awayTeam)) match.awayRank = away->rank;
  }

 private:
  bool IsRow(int32_t id) const { return id >= 1 && id <= static_cast<int64_t>(m_rows.size()); }

  const StandingRow* WorstNamed(const std::string& name) const {
    const auto entry = m_firstNamed.find(name);
    if (entry == m_firstNamed.end()) return nullptr;
    int worst = entry->second;
    for (int k = m_sameName[worst]; k >= 0; k = m_sameName[k]) {
      if (m_position[k] < m_position[worst]) worst = k;
    }
    return &m_rows[worst];
  }

  const std::vector<TeamRecord>& m_teams;
  CountingDate m_date;
  const StandingRules& m_rules;
  std::unordered_map<std::string_view, int> m_firstNamed;
  std::vector<int> m_sameName;  // next row of the same name, or -1
  std::vector<StandingRow> m_rows;
  std::vector<int> m_order;             // row numbers, worst first
  std::vector<std::size_t> m_position;  // place of each row in m_order
};

// A match visited by the tables, with the first table that visits it.
struct Visit {
  const MatchRecord* match;
  int firstTable;
};

// Table c (1-based) visits, in each round block, the matches before the first one
// whose round number is past c. So a match is first visited by the table of the
// highest round number up to it in its block. Visits in file order; those no
// table reaches are left out.
std::vector<Visit> VisitsInFileOrder(const MatchList& matches) {
  std::vector<Visit> visits;
  for (int r = 0; r < matches.roundCount; ++r) {
    int64_t highest = 1;
    for (int i = 0; i < matches.perRound; ++i) {
      const MatchRecord* match = matches.Find(r, i);
      if (!match) continue;  // an empty slot: round number 0, no teams
      highest = std::max<int64_t>(highest, match->roundNo);
      if (highest <= matches.roundCount) visits.push_back({match, static_cast<int>(highest)});
    }
  }
  return visits;
}

}  // namespace

void CountResult(const MatchRecord& m, StandingRow& home, StandingRow& away,
                 const PointRules& rules) {
  AddGoals(home, m.homeGoals, m.awayGoals);
  AddGoals(away, m.awayGoals, m.homeGoals);
  const ClubResult homeResult = HomeResult(m);
  const ClubResult awayResult = AwayResult(m);
  Add(home.points, PointsOf(homeResult, rules));
  Add(away.points, PointsOf(awayResult, rules));
  AddOutcome(homeResult, home.homeWins, home.homeDraws, home.homeLosses, home);
  AddOutcome(awayResult, away.awayWins, away.awayDraws, away.awayLosses, away);
}

void RankRows(std::vector<StandingRow>& rows, std::vector<int>& order,
              const std::vector<TieBreak>& tieBreaks) {
  const int n = static_cast<int>(rows.size());
  if (static_cast<int>(order.size()) != n) {
    order.resize(n);
    for (int k = 0; k < n; ++k) order[k] = k;
  }
  std::vector<RankingKey> keys(n);
  for (int k = 0; k < n; ++k) keys[k] = KeyOf(rows[k], tieBreaks);
  // The order of a stable sort by the key: on equal keys, the row listed first.
  auto before = [&keys](int a, int b) { return std::pair(keys[a], a) < std::pair(keys[b], b); };
  // An insertion sort, as rows ranked again after a round have mostly kept their places.
  for (int pos = 1; pos < n; ++pos) {
    const int k = order[pos];
    int to = pos;
    for (; to > 0 && before(k, order[to - 1]); --to) order[to] = order[to - 1];
    order[to] = k;
  }
  for (int pos = n - 1; pos >= 0; --pos) {
    StandingRow& row = rows[order[pos]];
    const bool tied = pos < n - 1 && keys[order[pos]] == keys[order[pos + 1]];
    row.rank = tied ? rows[order[pos + 1]].rank : n - pos;
  }
}

std::vector<StandingRow> BuildStandingsHistory(const MatchList& matches,
                                               const std::vector<TeamRecord>& teams,
                                               const CountingDate& date,
                                               const StandingRules& rules) {
  const std::vector<Visit> visits = VisitsInFileOrder(matches);
  std::vector<int> byTable(visits.size());
  for (std::size_t v = 0; v < visits.size(); ++v) byTable[v] = static_cast<int>(v);
  const auto earlierTable = [&](int a, int b) {
    return visits[a].firstTable < visits[b].firstTable;
  };
  // Rounds in file order, as in every season, need no sort.
  if (!std::is_sorted(byTable.begin(), byTable.end(), earlierTable)) {
    std::stable_sort(byTable.begin(), byTable.end(), earlierTable);
  }

  const int n = static_cast<int>(teams.size());
  std::vector<StandingRow> history;
  history.reserve(static_cast<std::size_t>(matches.roundCount) * n);
  StandingsTable table(teams, date, rules);
  std::size_t next = 0;
  int lastCounted = -1;
  for (int c = 1; c <= matches.roundCount; ++c) {
    const std::size_t first = next;
    while (next < byTable.size() && visits[byTable[next]].firstTable == c) ++next;
    if (first < next && byTable[first] < lastCounted) {
      // A block reaches back before matches already counted: the saturating
      // counters and the round marks need the file order, so count again.
      table.Reset();
      for (const Visit& visit : visits) {
        if (visit.firstTable <= c) table.Add(*visit.match);
      }
    } else {
      for (std::size_t k = first; k < next; ++k) table.Add(*visits[byTable[k]].match);
    }
    if (first < next) lastCounted = std::max(lastCounted, byTable[next - 1]);
    table.Rank();
    for (int j = 0; j < n; ++j) history.push_back(table.Best(j));
  }
  return history;
}

void AssignMatchRanks(MatchList& matches, const std::vector<TeamRecord>& teams,
                      const CountingDate& date, const StandingRules& rules) {
  StandingsTable table(teams, date, rules);
  for (int r = 0; r < matches.roundCount; ++r) {
    for (int i = 0; i < matches.perRound; ++i) {
      if (const MatchRecord* match = std::as_const(matches).Find(r, i)) table.Add(*match);
    }
    table.Rank();
    for (int i = 0; i < matches.perRound; ++i) {
      if (MatchRecord* match = matches.Find(r, i)) table.WriteRanks(*match);
    }
  }
}
