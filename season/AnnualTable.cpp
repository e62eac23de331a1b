// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/AnnualTable.h"

#include <algorithm>

#include "season/Championship.h"
#include "season/PlaceCertainty.h"
#include "season/PlaceZones.h"
#include "season/Standings.h"
#include "season/TableScope.h"

namespace {

// Stage k (0: the 1st, 1: the 2nd) of the J1 year table; -1 where there is none.
int Stage(const CSeasonData& store, std::size_t k) {
  const std::vector<int> stages = store.GetSeason().StagesOf("J1");
  // Callers pass the -1 on as a competition number, so a season without the stage needs no
  // separate branch here.
  return k < stages.size() ? stages[k] : -1;
}

// The year table counts by its 1st stage's rules.
StandingRules YearRules(const CSeasonData& store) {
  const CompetitionDescription* first = store.GetSeason().Competition(Stage(store, 0));
  return first ? first->rules : StandingRules{};
}

// Club ids start at 1. Passing this test is what makes `id - 1` a valid row index in the tables
// below.
bool IsClub(int32_t id, int clubs) { return id >= 1 && id <= clubs; }

// The year table's clubs are the 1st stage's.
int YearClubCount(const CSeasonData& store) { return store.GetTeamCount(Stage(store, 0)); }

// Row k is team k of the 1st stage, the club with id k + 1. Every table here starts in this order,
// so the same index means the same club in the year table and in both stage tables.
std::vector<AnnualRow> FreshRows(const CSeasonData& store) {
  std::vector<AnnualRow> rows(YearClubCount(store));
  for (std::size_t k = 0; k < rows.size(); ++k) {
    rows[k].total.name = store.GetTeam(Stage(store, 0), static_cast<int>(k)).name;
  }
  return rows;
}

// Both ids must already have passed IsClub, as they index the rows unchecked. The extra-time wins
// are copied from the running total rather than added up, so repeated calls do not count them
// twice.
void AddMatch(const MatchRecord& m, const PointRules& points, std::vector<AnnualRow>& rows) {
  AnnualRow& home = rows[m.homeId - 1];
  AnnualRow& away = rows[m.awayId - 1];
  CountResult(m, home.total, away.total, points);
  home.vWins = home.total.vgoalWins;
  away.vWins = away.total.vgoalWins;
}

// The counted matches of stage `comp` between two clubs of `clubs`, in slot order.
// Both stages name their clubs by the 1st-stage list's ids.
std::vector<MatchRecord> CountedMatches(const CSeasonData& store, const CountingDate& date,
                                        int comp, int clubs) {
  std::vector<MatchRecord> matches;
  for (int s = 0; s < store.GetMatchSlotCount(comp); ++s) {
    MatchRecord m = store.GetMatchAt(comp, s);
    // Round numbers below 1 are dropped here because AnnualHistory later uses the round number as
    // an index.
    if (m.roundNo < 1 || !date.Counts(m)) continue;
    if (IsClub(m.homeId, clubs) && IsClub(m.awayId, clubs)) matches.push_back(std::move(m));
  }
  return matches;
}

// The counted matches of both stages, gathered once per computation: 0 the 1st, 1 the 2nd.
struct CountedStages {
  std::vector<MatchRecord> stage[2];
};

CountedStages CountStages(const CSeasonData& store, const CountingDate& date) {
  const int clubs = YearClubCount(store);
  return {{CountedMatches(store, date, Stage(store, 0), clubs),
           CountedMatches(store, date, Stage(store, 1), clubs)}};
}

// Adds the counted matches whose round number is at most `lastRoundNo`.
void AddStage(const CSeasonData& store, const std::vector<MatchRecord>& counted, int lastRoundNo,
              std::vector<AnnualRow>& rows) {
  const PointRules points = YearRules(store).points;
  for (const MatchRecord& m : counted) {
    // A limit of 0 adds nothing, since counted matches have round numbers from 1; that is how a
    // stage not yet reached stays blank.
    if (m.roundNo <= lastRoundNo) AddMatch(m, points, rows);
  }
}

std::vector<StandingRow> Totals(const std::vector<AnnualRow>& rows) {
  std::vector<StandingRow> totals;
  for (const AnnualRow& row : rows) totals.push_back(row.total);
  return totals;
}

// Ranks the rows and returns their row numbers best-first.
std::vector<int> Rank(std::vector<AnnualRow>& rows, const std::vector<TieBreak>& tieBreaks) {
  // Ranking works on a copy of the totals that keeps the row order, so each rank can be written
  // back by index while the rows themselves stay in place.
  std::vector<StandingRow> totals = Totals(rows);
  std::vector<int> order;
  RankRows(totals, order, tieBreaks);
  for (std::size_t k = 0; k < rows.size(); ++k) rows[k].total.rank = totals[k].rank;
  // RankRows delivers the order worst-first.
  std::reverse(order.begin(), order.end());
  return order;
}

struct StageTable {
  std::vector<AnnualRow> rows;  // in team-file order
  std::vector<int> bestFirst;
  bool started = false;  // some match of the stage counted
};

StageTable RankedStage(const CSeasonData& store, const std::vector<MatchRecord>& counted,
                       int lastRoundNo) {
  StageTable stage{FreshRows(store), {}, false};
  AddStage(store, counted, lastRoundNo, stage.rows);
  stage.bestFirst = Rank(stage.rows, YearRules(store).order);
  // Ranking gives places even to clubs that have not played, so this flag is what tells a real
  // table from a blank one.
  for (const AnnualRow& row : stage.rows) stage.started = stage.started || row.total.played > 0;
  return stage;
}

// Matches of stage `comp` each club has still to play by the counting date.
std::vector<int> RemainingMatches(const CSeasonData& store, const CountingDate& date, int comp,
                                  int clubs) {
  std::vector<int> remaining(clubs, 0);
  for (int s = 0; s < store.GetMatchSlotCount(comp); ++s) {
    const MatchRecord m = store.GetMatchAt(comp, s);
    // Matches with a club outside the table are ignored, and so are those already counted by the
    // date; what is left is still open for both clubs.
    if (!IsClub(m.homeId, clubs) || !IsClub(m.awayId, clubs) || date.Counts(m)) continue;
    ++remaining[m.homeId - 1];
    ++remaining[m.awayId - 1];
  }
  return remaining;
}

// The stage's leader, once it is certain of first place; -1 while undecided.
int DecidedStageWinner(const StageTable& stage, const std::vector<int>& remaining) {
  // A started stage has at least one row with a match played, so front() below is valid.
  if (!stage.started) return -1;
  const std::vector<StandingRow> totals = Totals(stage.rows);
  const int leader = stage.bestFirst.front();
  // Leading is not enough: the club must be certain of a place from 1 to 1 given the matches still
  // to play.
  return PlaceRace{totals, remaining}.CertainWithin(leader, 1, 1) ? leader : -1;
}

// The year table through `yearRound` in team-file order, with its order best-first.
StageTable YearTable(const CSeasonData& store, const CountedStages& counted, int yearRound) {
  const int firstRounds = store.GetRoundCount(Stage(store, 0));
  // Splits the year round between the stages. With 15 first-stage rounds, year round 18 takes
  // rounds up to 15 and 3, while year round 9 takes 9 and 0.
  const int firstLast = std::min(yearRound, firstRounds);
  const int secondLast = std::max(0, yearRound - firstRounds);
  StageTable year{FreshRows(store), {}, false};
  AddStage(store, counted.stage[0], firstLast, year.rows);
  AddStage(store, counted.stage[1], secondLast, year.rows);
  year.bestFirst = Rank(year.rows, YearRules(store).order);
  // The stages are ranked again on their own, only to supply each club's two stage places beside
  // its year total.
  const StageTable first = RankedStage(store, counted.stage[0], firstLast);
  const StageTable second = RankedStage(store, counted.stage[1], secondLast);
  for (std::size_t k = 0; k < year.rows.size(); ++k) {
    // 0 stands for a stage in which no match has counted yet.
    year.rows[k].firstRank = first.started ? first.rows[k].total.rank : 0;
    year.rows[k].secondRank = second.started ? second.rows[k].total.rank : 0;
  }
  return year;
}

std::vector<AnnualRow> BestFirst(const StageTable& table) {
  std::vector<AnnualRow> rows;
  for (int k : table.bestFirst) rows.push_back(table.rows[k]);
  return rows;
}

}  // namespace

int AnnualRoundCount(const CSeasonData& store) {
  return store.GetRoundCount(Stage(store, 0)) + store.GetRoundCount(Stage(store, 1));
}

std::vector<AnnualRow> AnnualTableAfter(const CSeasonData& store, int yearRound) {
  return AnnualTableAfter(store, store.GetCountingDate(), yearRound);
}

std::vector<AnnualRow> AnnualTableAfter(const CSeasonData& store, const CountingDate& date,
                                        int yearRound) {
  return BestFirst(YearTable(store, CountStages(store, date), yearRound));
}

std::vector<std::vector<AnnualRow>> AnnualHistory(const CSeasonData& store) {
  return AnnualHistory(store, store.GetCountingDate(), AnnualRoundCount(store));
}

std::vector<std::vector<AnnualRow>> AnnualHistory(const CSeasonData& store,
                                                  const CountingDate& date, int lastYearRound) {
  // The year table and both stage tables carried forward: each year round adds its own
  // stage's matches of that round.
  const int firstRounds = store.GetRoundCount(Stage(store, 0));
  const StandingRules rules = YearRules(store);
  StageTable year{FreshRows(store), {}, false};
  // Both stage tables begin as copies of the still blank year rows.
  StageTable stages[2] = {{year.rows, {}, false}, {year.rows, {}, false}};
  const int clubs = static_cast<int>(year.rows.size());
  // Holds pointers into `counted`, which must therefore stay alive and unchanged until the loop
  // below is done. Entry k - 1 is year round k.
  std::vector<std::vector<const MatchRecord*>> byRound(std::max(lastYearRound, 0));
  const CountedStages counted = CountStages(store, date);
  for (int stage = 0; stage < 2; ++stage) {
    for (const MatchRecord& m : counted.stage[stage]) {
      // Computed in 64 bits so that the sum cannot overflow. With 15 first-stage rounds, round 3
      // of the 2nd stage becomes year round 18, entry 17.
      const int64_t yearRound = stage == 0 ? m.roundNo : int64_t{firstRounds} + m.roundNo;
      // Such a match would otherwise land among the 2nd stage's year rounds; YearTable leaves it
      // out too, by capping the first stage at its round count.
      if (stage == 0 && m.roundNo > firstRounds) continue;
      if (yearRound <= lastYearRound) byRound[yearRound - 1].push_back(&m);
    }
  }
  std::vector<std::vector<AnnualRow>> history;
  for (int k = 1; k <= lastYearRound; ++k) {
    // A year round belongs to exactly one stage, so only that stage's table changes and the other
    // keeps its last ranks.
    StageTable& stage = stages[k <= firstRounds ? 0 : 1];
    for (const MatchRecord* m : byRound[k - 1]) {
      AddMatch(*m, rules.points, year.rows);
      AddMatch(*m, rules.points, stage.rows);
      stage.started = true;
    }
    // Ranked even when the round brought no matches, so that the history has one table for each
    // year round.
    year.bestFirst = Rank(year.rows, rules.order);
    stage.bestFirst = Rank(stage.rows, rules.order);
    for (int club = 0; club < clubs; ++club) {
      year.rows[club].firstRank = stages[0].started ? stages[0].rows[club].total.rank : 0;
      year.rows[club].secondRank = stages[1].started ? stages[1].rows[club].total.rank : 0;
    }
    // Stores a sorted copy; the running table stays in team-file order for the next round's
    // additions.
    history.push_back(BestFirst(year));
  }
  return history;
}

std::vector<AnnualRow> AnnualStandings(const CSeasonData& store) {
  return AnnualStandings(store, store.GetCountingDate());
}

// Builds the table over all rounds, then marks each club with what is already settled, judging by
// the matches still open. Marks are set while the rows are in team-file order, because the
// winners, the remaining matches and the race all use those row numbers; sorting comes last.
std::vector<AnnualRow> AnnualStandings(const CSeasonData& store, const CountingDate& date) {
  const int rounds = AnnualRoundCount(store);
  const CountedStages counted = CountStages(store, date);
  StageTable year = YearTable(store, counted, rounds);
  const int clubs = static_cast<int>(year.rows.size());
  const std::vector<int> firstLeft = RemainingMatches(store, date, Stage(store, 0), clubs);
  const std::vector<int> secondLeft = RemainingMatches(store, date, Stage(store, 1), clubs);
  std::vector<int> left(clubs);
  // The year places depend on the open matches of both stages, whereas each stage winner is
  // decided by its own stage's alone.
  for (int k = 0; k < clubs; ++k) left[k] = firstLeft[k] + secondLeft[k];
  const int firstWinner =
      DecidedStageWinner(RankedStage(store, counted.stage[0], rounds), firstLeft);
  const int secondWinner =
      DecidedStageWinner(RankedStage(store, counted.stage[1], rounds), secondLeft);
  const int places = store.GetSeason().ZonePlaces("J1", ZoneKind::kRelegated);
  std::optional<std::string> champion = ChampionshipWinner(store, date);
  // The winner of both stages was the champion without a championship (2002, 2003).
  if (!HasChampionship(store) && firstWinner >= 0 && firstWinner == secondWinner) {
    champion = year.rows[firstWinner].total.name;
  }
  const std::vector<StandingRow> totals = Totals(year.rows);
  const PlaceRace race{totals, left};
  std::vector<PlaceZone> replacement = ZonesOf(store, kScopeYear);
  // Relegation has its own test through `places`, so just the replacement zones are kept for the
  // loop.
  std::erase_if(replacement, [](const PlaceZone& z) { return z.kind != ZoneKind::kReplacement; });
  for (int k = 0; k < clubs; ++k) {
    unsigned& marks = year.rows[k].marks;
    if (k == firstWinner) marks |= kFirstStageWinner;
    if (k == secondWinner) marks |= kSecondStageWinner;
    // The champion is known by name, not by row. An empty optional equals no name, so nobody is
    // marked while there is no champion.
    if (champion == year.rows[k].total.name) marks |= kChampion;
    // The last places of the table: with 16 clubs and 2 relegated, the range is 16 - 2 + 1 = 15 to
    // 16. With no relegated places the range would be empty, so the test is skipped.
    if (places > 0 && race.CertainWithin(k, clubs - places + 1, clubs)) marks |= kRelegated;
    for (const PlaceZone& zone : replacement) {
      // Marks are combined bit by bit, so one club can carry several, such as winner of both
      // stages and champion.
      if (race.CertainWithin(k, zone.from, zone.to)) marks |= kReplacement;
    }
  }
  return BestFirst(year);
}
