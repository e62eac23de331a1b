// SPDX-License-Identifier: GPL-3.0-or-later
// The standings computation as it was before the running table: every table
// accumulated again from the first round block, ranked by equal-width decimal text
// keys, match ranks found by team name; the counting rule is the shared one. Kept
// only so that tests and benchmarks can hold the running table to its results and
// measure one against the other.
#pragma once

#include <cinttypes>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "season/AsOfCount.h"
#include "season/Standings.h"
#include "text/KeySort.h"

namespace reference {

// Adds up match results per team and ranks the sums. A StandingsTable needs Reset before
// Accumulate takes in round blocks, and Rank before Best is read. BuildStandingsHistory starts
// again from zero for each round limit and gathers a whole table each time, while AssignMatchRanks
// lets one table grow block by block. Both write ranks into the caller's matches. Rows are
// compared by the text key from RankingKey: points first, then goal difference, then goals for.
inline std::string RankingKey(const StandingRow& row) {
  // Adding 2^34 keeps negative sums positive and at 11 digits, so text order equals number order:
  // a goal difference of -1 becomes 17179869183, 0 becomes 17179869184.
  constexpr int64_t kOffset = int64_t{1} << 34;
  char key[48];
  std::snprintf(key, sizeof key, "%011" PRId64 "%011" PRId64 "%011" PRId64, row.points + kOffset,
                int64_t{row.goalsFor} - row.goalsAgainst + kOffset, row.goalsFor + kOffset);
  return key;
}

class StandingsTable {
 public:
  StandingsTable(MatchList& matches, const std::vector<TeamRecord>& teams, const CountingDate& date)
      : m_matches(matches), m_teams(teams), m_date(date) {}

  void Reset() {
    m_rows.assign(m_teams.size(), StandingRow{});
    for (std::size_t k = 0; k < m_teams.size(); ++k) m_rows[k].name = m_teams[k].name;
  }

  bool Accumulate(int round, int lastRoundNo) {
    for (int i = 0; i < m_matches.perRound; ++i) {
      static const MatchRecord kEmpty;
      const MatchRecord* found = std::as_const(m_matches).Find(round, i);
      const MatchRecord& m = found ? *found : kEmpty;
      if (lastRoundNo != 0 && m.roundNo > lastRoundNo) return true;
      if (!IsRow(m.homeId) || !IsRow(m.awayId)) continue;
      StandingRow& home = m_rows[m.homeId - 1];
      StandingRow& away = m_rows[m.awayId - 1];
      // Set before the date check, so a row takes the round of a match even when its result does
      // not count.
      home.roundNo = away.roundNo = m.roundNo;
      home.roundDone = away.roundDone = m.roundDone;
      if (m_date.Counts(m)) CountResult(m, home, away);
    }
    return false;
  }

  void Rank(int round) {
    const int n = static_cast<int>(m_rows.size());
    m_keys.resize(n);
    m_order.resize(n);
    for (int k = 0; k < n; ++k) {
      m_keys[k] = RankingKey(m_rows[k]);
      // Starting from row order each time keeps ties independent of the previous ranking.
      m_order[k] = k;
    }
    SortOrderByKeys(m_keys, m_order);
    // The sort is ascending, so the best row is last and ranks are given from the end. Equal keys
    // share a rank and the next one skips: four teams on 4, 2, 2 and 1 points, the middle two with
    // equal keys, rank 1, 2, 2, 4.
    for (int pos = n - 1; pos >= 0; --pos) {
      const bool tied = pos < n - 1 && m_keys[m_order[pos]] == m_keys[m_order[pos + 1]];
      m_rows[m_order[pos]].rank = tied ? m_rows[m_order[pos + 1]].rank : n - pos;
    }
    for (int k = 0; k < m_matches.perRound; ++k) {
      if (MatchRecord* match = m_matches.Find(round, k)) WriteRanks(*match);
    }
  }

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

  // The order runs from worst to best, so of two rows with the same name the lower placed one is
  // found.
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

inline std::vector<StandingRow> BuildStandingsHistory(MatchList& matches,
                                                      const std::vector<TeamRecord>& teams,
                                                      const CountingDate& date) {
  const int n = static_cast<int>(teams.size());
  std::vector<StandingRow> history;
  history.reserve(static_cast<std::size_t>(matches.roundCount) * n);
  StandingsTable table(matches, teams, date);
  for (int c = 1; c <= matches.roundCount; ++c) {
    table.Reset();
    for (int r = 0; r < matches.roundCount; ++r) table.Accumulate(r, c);
    table.Rank(matches.roundCount - 1);
    // Position j under round limit c lands at index (c - 1) * n + j.
    for (int j = 0; j < n; ++j) history.push_back(table.Best(j));
  }
  return history;
}

inline void AssignMatchRanks(MatchList& matches, const std::vector<TeamRecord>& teams,
                             const CountingDate& date) {
  StandingsTable table(matches, teams, date);
  // Reset runs once only, so the ranks written to block r rest on blocks 0 to r.
  table.Reset();
  for (int r = 0; r < matches.roundCount; ++r) {
    table.Accumulate(r, 0);
    table.Rank(r);
  }
}

}  // namespace reference
