// The one store of the 2001 season: teams, matches, standings history, toto rounds.
// Everything is loaded and computed in the constructor; afterwards it is read-only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "season/SeasonRecords.h"

class CMessageWnd;

class CSeasonData {
 public:
  static constexpr int kYear = 2001;
  static constexpr int kTotoMatchesPerRound = 13;

  // Loads every file of `baseDir`/Data (reporting each unreadable one through
  // `reporter`) and computes the standings and match ranks with today's date.
  CSeasonData(CMessageWnd* reporter, std::string baseDir);

  // Teams.
  int GetTeamCount(int comp) const;
  TeamRecord GetTeam(int comp, int index) const;
  TeamRecord FindLeagueTeam(int leagueIndex, const std::string& name) const;
  TeamRecord FindTeam(const std::string& name) const;

  // Matches. `round` and `index` are 0-based.
  int GetMatchesPerRound(int comp) const;
  int GetRoundCount(int comp) const;
  int GetMatchSlotCount(int comp) const;
  MatchRecord GetMatch(int comp, int round, int index) const;
  MatchRecord GetMatchAt(int comp, int position) const;
  MatchRecord GetLatestPlayed(int comp) const;
  // Whether a match counts as played by `today` (see CountsAsPlayed in the source).
  bool PassesCountingTest(const MatchRecord& match) const;

  // Standings history: row (c - 1) * N + position is the table after round c.
  int GetStandingRowCount(int comp) const;
  StandingRow GetStandingRow(int comp, int index) const;

  // toto.
  int GetTotoRoundCount() const;
  TotoRound GetTotoRound(int index) const;
  TotoMatch GetTotoMatch(int index) const;  // index = round * 13 + k

  const std::string& GetBaseDir() const { return m_baseDir; }

 private:
  CMessageWnd* m_reporter;
  std::string m_baseDir;
  std::array<std::vector<TeamRecord>, kCompetitionCount> m_teams;
  std::array<std::vector<MatchRecord>, kCompetitionCount> m_matches;
  std::array<int, kCompetitionCount> m_roundCount{};
  std::array<int, kCompetitionCount> m_matchesPerRound{};
  std::array<std::vector<StandingRow>, kCompetitionCount> m_history;
  std::vector<TotoRound> m_totoRounds;
  std::vector<TotoMatch> m_totoMatches;
};

// Set by the main frame while it lives; views and dialogs read through it.
extern CSeasonData* g_pSeasonData;
extern CMessageWnd* g_pMessageWnd;
