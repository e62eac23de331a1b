// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ClubRounds.h"

#include <algorithm>
#include <functional>
#include <map>

#include "season/AnnualTable.h"
#include "season/SeasonData.h"
#include "season/TableScope.h"

namespace {

using ClubIndex = std::map<std::string, int>;  // name -> position in the clubs

// One row of a table after a round: whose, which place, how many points.
struct TableEntry {
  std::string name;
  int place = 0;
  int points = 0;
};
using RoundTable = std::vector<TableEntry>;  // best first

// Where the matches of chart round c (1-based) are: a competition and its round block.
struct RoundBlock {
  // Both count from 0 within the store: block 4 holds the matches whose roundNo is 5.
  int comp = 0;
  int block = 0;
};

// Gives each club its match of the round.
void AddMatches(const CSeasonData& store, const CountingDate& date, RoundBlock where, int round,
                const ClubIndex& clubOf, std::vector<ClubRounds>& clubs) {
  for (int i = 0; i < store.GetMatchesPerRound(where.comp); ++i) {
    const MatchRecord match = store.GetMatch(where.comp, where.block, i);
    // Slots whose record does not carry this block's round number are passed over, so they leave
    // no match with any club.
    if (match.roundNo != where.block + 1) continue;
    const bool played = date.Counts(match);
    for (const bool home : {true, false}) {
      const auto club = clubOf.find(home ? match.homeTeam : match.awayTeam);
      // A side that is not in the team list is skipped, while its opponent still gets the match.
      if (club == clubOf.end()) continue;
      // `round` is the chart's column from 0, which differs from where.block in the second stage
      // of a year. It must be below the drawn rounds, the size each club's `rounds` was given.
      ClubRound& entry = clubs[club->second].rounds[round];
      entry.hasMatch = true;
      entry.played = played;
      entry.home = home;
      entry.match = match;
    }
  }
}

// The clubs of team list `teamComp`, their places and points from `tables` (one per
// drawn round) and their matches; in the order of the last table (the file order
// before any round).
template <typename BlockOf>
CompetitionRounds Compose(const CSeasonData& store, const CountingDate& date, int teamComp,
                          int roundCount, const std::vector<RoundTable>& tables, BlockOf blockOf) {
  // Clubs are gathered in file order first, so that clubOf can give fixed positions while the
  // rounds are filled in; only at the end are they put in table order.
  CompetitionRounds result;
  result.roundCount = roundCount;
  result.drawnRounds = static_cast<int>(tables.size());
  ClubIndex clubOf;
  for (int k = 0; k < store.GetTeamCount(teamComp); ++k) {
    const TeamRecord team = store.GetTeam(teamComp, k);
    // A repeated name keeps its first entry. The position in `clubs` can then fall behind the file
    // index k: for A, A, B, club B sits at 1 but keeps k = 2.
    if (clubOf.count(team.name)) continue;
    clubOf[team.name] = static_cast<int>(result.clubs.size());
    result.clubs.push_back({team.name, k, std::vector<ClubRound>(result.drawnRounds)});
  }
  for (int c = 0; c < result.drawnRounds; ++c) {
    for (const TableEntry& entry : tables[c]) {
      const auto club = clubOf.find(entry.name);
      if (club == clubOf.end()) continue;
      result.clubs[club->second].rounds[c].place = entry.place;
      result.clubs[club->second].rounds[c].points = entry.points;
    }
    // blockOf counts chart rounds from 1, the column index from 0.
    AddMatches(store, date, blockOf(c + 1), c, clubOf, result.clubs);
  }
  // tables.back() below needs at least one table.
  if (tables.empty()) return result;
  // A club missing from the last table gets a row past its end and so sorts behind all the clubs
  // that are in it.
  std::vector<int> rowOf(result.clubs.size(), static_cast<int>(tables.back().size()));
  // Going from the bottom up lets the topmost row win if a name appears twice.
  for (int j = static_cast<int>(tables.back().size()) - 1; j >= 0; --j) {
    const auto club = clubOf.find(tables.back()[j].name);
    if (club != clubOf.end()) rowOf[club->second] = j;
  }
  std::vector<int> order(result.clubs.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  // Sorted by row and not by place, so tied clubs keep the table's order; being stable, the sort
  // leaves clubs without a row in file order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rowOf[a] < rowOf[b]; });
  std::vector<ClubRounds> sorted;
  // Each index occurs once in `order`, so no club is moved from twice. The positions in clubOf no
  // longer hold after this.
  for (int k : order) sorted.push_back(std::move(result.clubs[k]));
  result.clubs = std::move(sorted);
  return result;
}

CompetitionRounds MakeStageRounds(const CSeasonData& store, const CountingDate& date, int comp) {
  const int teams = store.GetTeamCount(comp);
  if (teams == 0) return {};
  const int roundCount = store.GetRoundCount(comp);
  // The standing rows lie round after round, `teams` rows each, and a partial last round is
  // dropped: 16 teams and 90 rows give 5 rounds. The return above keeps this from dividing by
  // zero.
  const int available = store.GetStandingRowCount(comp) / teams;
  // The as-of round is held to the rounds that have both a schedule and rows: round 7 of 30 with 5
  // available draws 5.
  const int drawn =
      std::clamp(store.GetAsOfCount(comp).stand.roundNo, 0, std::min(roundCount, available));
  std::vector<RoundTable> tables(drawn);
  for (int c = 1; c <= drawn; ++c) {
    for (int j = 0; j < teams; ++j) {
      // With 16 teams, round 3 reads rows 32 to 47.
      const StandingRow row = store.GetStandingRow(comp, (c - 1) * teams + j);
      tables[c - 1].push_back({row.name, row.rank, row.points});
    }
  }
  return Compose(store, date, comp, roundCount, tables, [comp](int c) {
    return RoundBlock{comp, c - 1};
  });
}

CompetitionRounds MakeYearRounds(const CSeasonData& store, const CountingDate& date) {
  if (store.GetTeamCount(kJ1First) == 0) return {};
  const int first = store.GetRoundCount(kJ1First);
  const std::vector<std::vector<AnnualRow>> history =
      AnnualHistory(store, date, DrawnYearRounds(store));
  std::vector<RoundTable> tables(history.size());
  for (std::size_t c = 0; c < history.size(); ++c) {
    for (const AnnualRow& row : history[c])
      tables[c].push_back({row.total.name, row.total.rank, row.total.points});
  }
  // The first stage's team list serves the whole year, so a club found only in the second stage
  // would not appear.
  return Compose(store, date, kJ1First, AnnualRoundCount(store), tables, [first](int c) {
    // Rounds past the first stage restart at block 0 of the second: with 15 first-stage rounds,
    // round 17 is block 1 there.
    return c <= first ? RoundBlock{kJ1First, c - 1} : RoundBlock{kJ1Second, c - first - 1};
  });
}

// The rounds last made for each store and scope, with the stamp of the tables they came
// from; a few, for the competitions whose charts are open.
SharedRounds Remembered(const CSeasonData& store, int scope,
                        const std::function<CompetitionRounds(const CountingDate&)>& make) {
  struct Made {
    const CSeasonData* store;
    std::uint64_t stamp;
    int scope;
    SharedRounds rounds;
  };
  constexpr std::size_t kMostKept = 8;
  static std::vector<Made> made;
  const CountingDate date = store.GetCountingDate();
  const std::uint64_t stamp = store.TablesStamp();
  // A hit needs the same store object, stamp and scope, so a changed stamp makes the rounds anew.
  for (const Made& m : made)
    if (m.store == &store && m.stamp == stamp && m.scope == scope) return m.rounds;
  // Only this store's outdated rounds go; those of other seasons' stores stay.
  std::erase_if(made, [&](const Made& m) { return m.store == &store && m.stamp != stamp; });
  // At the limit the entry made first goes, however recently it was used. Charts holding its
  // SharedRounds keep their data.
  if (made.size() >= kMostKept) made.erase(made.begin());
  made.push_back({&store, stamp, scope, std::make_shared<const CompetitionRounds>(make(date))});
  return made.back().rounds;
}

}  // namespace

int DrawnYearRounds(const CSeasonData& store) {
  const int first = store.GetRoundCount(kJ1First);
  const int second = store.GetRoundCount(kJ1Second);
  const int playedSecond = std::clamp(store.GetAsOfCount(kJ1Second).stand.roundNo, 0, second);
  // Once the second stage has a round, the first counts in full: 15 rounds and 2 played give 17.
  if (playedSecond > 0) return first + playedSecond;
  return std::clamp(store.GetAsOfCount(kJ1First).stand.roundNo, 0, first);
}

SharedRounds StageRounds(const CSeasonData& store, int comp) {
  return Remembered(store, comp,
                    [&](const CountingDate& date) { return MakeStageRounds(store, date, comp); });
}

SharedRounds YearRounds(const CSeasonData& store) {
  // kScopeYear keeps the year's rounds apart from the first stage's in the shared store of
  // results, though both use the same team list.
  return Remembered(store, kScopeYear,
                    [&](const CountingDate& date) { return MakeYearRounds(store, date); });
}
