// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the season fuzz targets: the input is read as one data file of a small
// season held in memory, parsed by that file's parser and run through the figures it
// feeds. The rest of the season is parsed once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "season/AsOfCount.h"
#include "season/LineReader.h"
#include "season/MatchFile.h"
#include "season/SeasonData.h"
#include "season/Standings.h"
#include "season/TeamFile.h"
#include "season/TotoFile.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/SeasonFixture.h"
#include "views/SeasonTables.h"

namespace fuzzinput {

constexpr int kPerRound = 8;
constexpr int kJ2PerRound = 6;
constexpr CountingDate kDate{{2001, 3}, {2001, 12, 31}};

// The season tests' small season: its files' pieces, and its lists parsed once.
struct MiniSeason {
  MemoryFiles files;
  std::vector<TeamRecord> j1Teams, j2Teams;
  MatchList j1Matches, j2Matches;

  void WriteData(const std::string& name, const std::string& bytes) { files.Put(name, bytes); }
  Pieces PiecesOf(const std::string& name) const {
    Pieces pieces;
    ReadPieces(name, pieces, files);
    return pieces;
  }
};

inline const MiniSeason& Mini() {
  static const MiniSeason season = [] {
    MiniSeason mini;
    fixture::WriteMiniSeason(mini);
    mini.j1Teams = ParseTeamLines(mini.PiecesOf("J11Team.txt"));
    mini.j2Teams = ParseTeamLines(mini.PiecesOf("J2Team.txt"));
    mini.j1Matches =
        ParseMatchLines(mini.PiecesOf("J11Match.txt"), kPerRound, mini.j1Teams, mini.j2Teams);
    mini.j2Matches =
        ParseMatchLines(mini.PiecesOf("J2Match.txt"), kJ2PerRound, mini.j1Teams, mini.j2Teams);
    return mini;
  }();
  return season;
}

// The mini season as a store's files under "mini/Data", for a store over them.
inline MemoryFiles MiniSeasonFiles() {
  struct Base {
    MemoryFiles files;
    void WriteData(const std::string& name, const std::string& bytes) {
      files.Put("mini/Data/2001" + name, bytes);
    }
  } base;
  fixture::WriteMiniSeason(base);
  return base.files;
}

inline Pieces InputPieces(const uint8_t* data, size_t size) {
  return SplitPieces(std::string(reinterpret_cast<const char*>(data), size));
}

// The standings and ranks of one competition, and every lookup of its matches.
inline void ExerciseMatches(MatchList matches, const std::vector<TeamRecord>& teams) {
  BuildStandingsHistory(matches, teams, kDate);
  AssignMatchRanks(matches, teams, kDate);
  for (int round = -1; round <= matches.roundCount; ++round) {
    for (int index = -1; index <= matches.perRound; ++index) matches.Find(round, index);
  }
  matches.At(matches.SlotCount());
  CountAsOf(matches, kDate);
}

// Every query of the store, with indexes at and past the ends. Of each round's matches
// the first and the last are asked for: the store's look-up is the match target's.
inline void QueryStore(const CSeasonData& store) {
  for (int comp = -1; comp <= store.GetCompetitionCount(); ++comp) {
    const int rounds = store.GetRoundCount(comp);
    const int perRound = store.GetMatchesPerRound(comp);
    for (int round = -1; round <= rounds; ++round) {
      for (int index : {-1, 0, perRound - 1, perRound}) store.GetMatch(comp, round, index);
    }
    store.GetAsOfCount(comp);
    store.GetStandingRow(comp, store.GetStandingRowCount(comp));
    store.GetTeam(comp, store.GetTeamCount(comp));
  }
  store.GetTotoMatch(store.GetTotoRoundCount() * CSeasonData::kTotoMatchesPerRound);
  const CountingDate date = store.GetCountingDate();
  for (int k = 0; k <= store.GetCupMatchCount(); ++k) {
    const CupMatch match = store.GetCupMatch(k);
    date.Reached(match.month, match.day);
  }
}

// Every view table of the store, sorted by each of its columns: the cells and sort keys
// compute differences and sums of the file's scores.
inline void ExerciseTables(CListTable& table) {
  for (int column = -1; column <= table.ColumnCount(); ++column) {
    table.SortByColumn(column);
    table.LinksAt(0, column);
  }
}

inline void BuildViewTables(const CSeasonData& store) {
  for (int comp = 0; comp < store.GetCompetitionCount(); ++comp) {
    ExerciseTables(*MakeMatchTable(&store, comp));
    ExerciseTables(*MakeStandingsTable(&store, comp));
    ExerciseTables(*MakeGridTable(&store, comp));
  }
  ExerciseTables(*MakeAnnualTable(&store));
  ExerciseTables(*MakeCupTable(&store));
  ExerciseTables(*MakeCrowdTable(&store));
  ExerciseTables(*MakeTotoShareTable(&store));
  ExerciseTables(*MakeTotoTable(&store, TotoListKind::kResults));
  // A few clubs: each club table walks the season's matches.
  for (int k = 0; k < std::min(store.GetTeamCount(kJ1First), 4); ++k) {
    ExerciseTables(*MakeClubSeasonTable(&store, store.GetTeam(kJ1First, k).name));
  }
}

}  // namespace fuzzinput
