// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Standings.h"

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "season/PlayedMatches.h"
#include "text/KeySort.h"

namespace {

void Add(int32_t& counter, int64_t amount) {
  const int64_t sum = int64_t{counter} + amount;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  counter = static_cast<int32_t>(sum > kMax ? kMax : sum < kMin ? kMin : sum);
}

// Equal-width digit texts of (points, goal difference, goals scored), so that the
// text order is the numeric order for every value an int32 row can hold.
std::string RankingKey(const StandingRow& row) {
  constexpr int64_t kOffset = int64_t{1} << 34;
  char key[48];
  std::snprintf(key, sizeof key, "%011" PRId64 "%011" PRId64 "%011" PRId64, row.points + kOffset,
                int64_t{row.goalsFor} - row.goalsAgainst + kOffset, row.goalsFor + kOffset);
  return key;
}

void AddGoals(StandingRow& row, int32_t scored, int32_t conceded) {
  Add(row.played, 1);
  Add(row.goalsFor, scored);
  Add(row.goalsAgainst, conceded);
}

class StandingsTable {
 public:
  StandingsTable(MatchList& matches, const std::vector<TeamRecord>& teams, const CountingDate& date)
      : m_matches(matches), m_teams(teams), m_date(date) {}

  void Reset() {
    m_rows.assign(m_teams.size(), StandingRow{});
    for (std::size_t k = 0; k < m_teams.size(); ++k) m_rows[k].name = m_teams[k].name;
  }

  // Adds the matches of round block `round`; stops at the first match whose round
  // number is past `lastRoundNo` (0: no cut-off) and then returns true.
  bool Accumulate(int round, int lastRoundNo) {
    for (int i = 0; i < m_matches.perRound; ++i) {
      static const MatchRecord kEmpty;
      const MatchRecord* found = std::as_const(m_matches).Find(round, i);
      const MatchRecord& m = found ? *found : kEmpty;
      if (lastRoundNo != 0 && m.roundNo > lastRoundNo) return true;
      if (!IsRow(m.homeId) || !IsRow(m.awayId)) continue;
      StandingRow& home = m_rows[m.homeId - 1];
      StandingRow& away = m_rows[m.awayId - 1];
      home.roundNo = away.roundNo = m.roundNo;
      home.roundDone = away.roundDone = m.roundDone;
      if (CountsAsPlayed(m, m_date.seasonYear, m_date.today)) CountResult(m, home, away);
    }
    return false;
  }

  // Orders the rows best-last, gives tied rows the better place and writes the
  // places into the matches of block `round`.
  void Rank(int round) {
    RankRows(m_rows, m_keys, m_order);
    for (int k = 0; k < m_matches.perRound; ++k) {
      if (MatchRecord* match = m_matches.Find(round, k)) WriteRanks(*match);
    }
  }

  // The row at place `position` of the table read best-first.
  const StandingRow& Best(int position) const {
    return m_rows[m_order[m_order.size() - 1 - position]];
  }

 private:
  bool IsRow(int32_t id) const { return id >= 1 && id <= static_cast<int64_t>(m_rows.size()); }

  void WriteRanks(MatchRecord& match) const {
    const StandingRow* home = FirstNamed(match.homeTeam);
    const StandingRow* away = FirstNamed(match.awayTeam);
    if (home) match.homeRank = home->rank;
    if (away) match.awayRank = away->rank;
  }

  // First in sorted order (worst first) whose name is `name`.
  const StandingRow* FirstNamed(const std::string& name) const {
    for (int k : m_order) {
      if (m_rows[k].name == name) return &m_rows[k];
    }
    return nullptr;
  }

  MatchList& m_matches;
  const std::vector<TeamRecord>& m_teams;
  CountingDate m_date;
  std::vector<StandingRow> m_rows;
  std::vector<int> m_order;
  std::vector<std::string> m_keys;
};

}  // namespace

void CountResult(const MatchRecord& m, StandingRow& home, StandingRow& away) {
  AddGoals(home, m.homeGoals, m.awayGoals);
  AddGoals(away, m.awayGoals, m.homeGoals);
  const int points = m.minutes == 90 ? 3 : m.minutes > 90 ? 2 : 0;
  if (m.homeGoals > m.awayGoals) {
    Add(home.points, points);
    Add(home.homeWins, 1);
    Add(away.awayLosses, 1);
  } else if (m.awayGoals > m.homeGoals) {
    Add(away.points, points);
    Add(away.awayWins, 1);
    Add(home.homeLosses, 1);
  } else {
    Add(home.points, 1);
    Add(away.points, 1);
    Add(home.homeDraws, 1);
    Add(away.awayDraws, 1);
  }
}

void RankRows(std::vector<StandingRow>& rows, std::vector<std::string>& keys,
              std::vector<int>& order) {
  const int n = static_cast<int>(rows.size());
  keys.resize(n);
  order.resize(n);
  for (int k = 0; k < n; ++k) {
    keys[k] = RankingKey(rows[k]);
    order[k] = k;
  }
  SortOrderByKeys(keys, order);
  for (int pos = n - 1; pos >= 0; --pos) {
    const bool tied = pos < n - 1 && keys[order[pos]] == keys[order[pos + 1]];
    rows[order[pos]].rank = tied ? rows[order[pos + 1]].rank : n - pos;
  }
}

std::vector<StandingRow> BuildStandingsHistory(MatchList& matches,
                                               const std::vector<TeamRecord>& teams,
                                               const CountingDate& date) {
  const int n = static_cast<int>(teams.size());
  std::vector<StandingRow> history;
  history.reserve(static_cast<std::size_t>(matches.roundCount) * n);
  StandingsTable table(matches, teams, date);
  for (int c = 1; c <= matches.roundCount; ++c) {
    table.Reset();
    for (int r = 0; r < matches.roundCount; ++r) table.Accumulate(r, c);
    // Ranking once after the last block gives the same table and, as the match
    // ranks are written again by AssignMatchRanks, the same matches.
    table.Rank(matches.roundCount - 1);
    for (int j = 0; j < n; ++j) history.push_back(table.Best(j));
  }
  return history;
}

void AssignMatchRanks(MatchList& matches, const std::vector<TeamRecord>& teams,
                      const CountingDate& date) {
  StandingsTable table(matches, teams, date);
  table.Reset();
  for (int r = 0; r < matches.roundCount; ++r) {
    table.Accumulate(r, 0);
    table.Rank(r);
  }
}
