// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SeasonTables.h"

#include <algorithm>
#include <numeric>

#include "season/AnnualTable.h"
#include "season/AsOfNote.h"
#include "season/Crowds.h"
#include "season/ExtraTime.h"
#include "season/FormTable.h"
#include "season/ResultKinds.h"
#include "season/SeasonData.h"
#include "season/SeasonLibrary.h"
#include "season/ZoneMarks.h"
#include "text/Utf8.h"
#include "views/ViewTitles.h"

// Copies rows out of the season store into the table objects that the list views show. Each Make
// function reads one kind of data, and MakeTableForKey picks among them by the kind of view the
// key names. The results follow the store's counting date, which the match and standings tables
// read before the counts and rows that depend on it. RecordNoteOf and PlayedTitleOf then give the
// matching caption or title, so they belong after the table is made. Most functions turn a null
// store into an empty table or text.
std::unique_ptr<CMatchTable> MakeMatchTable(const CSeasonData* season, int comp) {
  std::vector<MatchRecord> matchSlots;
  std::vector<bool> countedRounds;
  int perRound = 0;
  bool shootOuts = false;
  if (season) {
    const CompetitionDescription* entry = season->GetSeason().Competition(comp);
    shootOuts = entry && entry->penalties;
    season->GetCountingDate();  // the tables follow the day read now
    countedRounds = season->GetAsOfCount(comp).rounds;
    perRound = season->GetMatchesPerRound(comp);
    const int count = std::min(season->GetMatchSlotCount(comp), CMatchTable::kMaxRows);
    matchSlots.reserve(std::max(count, 0));
    for (int slot = 0; slot < count; ++slot) matchSlots.push_back(season->GetMatchAt(comp, slot));
  }
  return std::make_unique<CMatchTable>(std::move(matchSlots), perRound, comp,
                                       std::move(countedRounds), shootOuts);
}

// Gathers the rows of all rounds as one flat list, a block of one row per club for each round,
// which CStandingsTable cuts up again by the team count.
std::unique_ptr<CStandingsTable> MakeStandingsTable(const CSeasonData* season, int comp) {
  std::vector<StandingRow> history;
  CountingDate date;
  int rounds = 0;
  int teams = 0;
  ResultKinds kinds;
  if (season) {
    if (const CompetitionDescription* entry = season->GetSeason().Competition(comp))
      kinds = ResultKindsOf(*entry);
    date = season->GetCountingDate();  // the tables follow the day read now
    rounds = season->GetRoundCount(comp);
    teams = season->GetTeamCount(comp);
    const int count = std::min(season->GetStandingRowCount(comp), CStandingsTable::kMaxRows);
    // The max matters because a negative count would turn into a huge unsigned size in reserve.
    history.reserve(std::max(count, 0));
    for (int index = 0; index < count; ++index)
      history.push_back(season->GetStandingRow(comp, index));
  }
  // A table with place zones marks each club once its zone is decided.
  std::optional<std::map<std::string, std::string>> marks;
  // Without zones `marks` stays unset and the table gets no mark column. With zones it is set even
  // if no club's zone is decided yet, which gives a column of blanks.
  if (season && !ZonesOf(*season, comp).empty()) {
    const bool stage = !season->GetSeason().competitions[comp].yearTable.empty();
    const std::vector<std::vector<ZoneKind>> zones =
        ClubZones(*season, comp, MatchesOf(*season, comp, date));
    marks.emplace();
    for (int k = 0; k < static_cast<int>(zones.size()); ++k) {
      const std::string text = ZoneMarksText(zones[k], stage);
      // zones[k] belongs to the club GetTeam gives for k. The map is keyed by name because the
      // table looks a club up by the name in its standing row, and the text is converted to stand
      // beside those Shift-JIS names.
      if (!text.empty()) (*marks)[season->GetTeam(comp, k).name] = Utf8ToCp932(text);
    }
  }
  return std::make_unique<CStandingsTable>(std::move(history), rounds, teams, kinds,
                                           std::move(marks));
}

namespace {

// The J1 1st-stage or J2 match designated as `toto`'s match, as the toto file joins it.
MatchLink TotoLeagueMatch(const CSeasonData& season, const TotoMatch& toto) {
  // A match without a toto number gets an empty link here, before its 0 could equal the 0 of some
  // league match.
  if (toto.totoNo == 0) return {};
  for (int comp : {kJ1First, kJ2}) {
    for (int s = 0; s < season.GetMatchSlotCount(comp); ++s) {
      const MatchRecord m = season.GetMatchAt(comp, s);
      // Round and number alone do not settle it: both clubs must agree too, home and away in the
      // same order. The first hit wins, with the J1 stage searched before J2.
      if (m.totoRound == toto.totoRound && m.totoNo == toto.totoNo && m.homeTeam == toto.homeTeam &&
          m.awayTeam == toto.awayTeam) {
        return {comp, m.roundNo, m.homeTeam, m.awayTeam, {}};
      }
    }
  }
  return {};
}

}  // namespace

std::unique_ptr<CTotoTable> MakeTotoTable(const CSeasonData* season, TotoListKind kind) {
  std::vector<TotoMatch> matches;
  int rounds = 0;
  if (season) {
    // The cap is counted in whole rounds, so that the row limit cannot cut a round in two. The
    // matches are then read by one running index over all rounds.
    rounds = std::min(season->GetTotoRoundCount(), CTotoTable::kMaxRows / CTotoTable::kPerRound);
    matches.reserve(std::max(rounds, 0) * CTotoTable::kPerRound);
    for (int index = 0; index < rounds * CTotoTable::kPerRound; ++index)
      matches.push_back(season->GetTotoMatch(index));
  }
  // The table keeps lambdas that hold the bare store pointer, so the store must outlive the table.
  auto table = std::make_unique<CTotoTable>(
      std::move(matches), rounds, kind,
      [season](const std::string& name) { return season->FindTeam(name); });
  // The locator dereferences the store and is therefore set only when there is one. It searches
  // the league matches anew on each call.
  if (season)
    table->SetMatchLocator([season](const TotoMatch& t) { return TotoLeagueMatch(*season, t); });
  return table;
}

std::unique_ptr<CTotoShareTable> MakeTotoShareTable(const CSeasonData* season) {
  std::vector<TotoRound> rounds;
  if (season) {
    const int count = std::min(season->GetTotoRoundCount(), CTotoShareTable::kMaxRows);
    for (int index = 0; index < count; ++index) rounds.push_back(season->GetTotoRound(index));
  }
  return std::make_unique<CTotoShareTable>(std::move(rounds));
}

std::unique_ptr<CAnnualTable> MakeAnnualTable(const CSeasonData* season) {
  if (!season) return std::make_unique<CAnnualTable>(std::vector<AnnualRow>{}, true);
  return std::make_unique<CAnnualTable>(AnnualStandings(*season), J1HasExtraTime(*season),
                                        YearTableKinds(season->GetSeason(), "J1"));
}

// Collects the clubs, the matches counted so far and the latest standings for the results grid. If
// the competition has no description, `points` keeps its default.
std::unique_ptr<CGridTable> MakeGridTable(const CSeasonData* season, int comp) {
  GridInput input;
  input.comp = comp;
  if (season) {
    if (const CompetitionDescription* entry = season->GetSeason().Competition(comp))
      input.points = ResultKindsOf(*entry).points;
    for (int k = 0; k < season->GetTeamCount(comp); ++k) {
      input.clubs.push_back(season->GetTeam(comp, k).name);
    }
    const CountingDate date = season->GetCountingDate();
    // Two lists are needed: `all` holds the whole fixture list, `played` only what the counting
    // date lets in.
    std::vector<MatchRecord> all;
    for (int s = 0; s < season->GetMatchSlotCount(comp); ++s) {
      all.push_back(season->GetMatchAt(comp, s));
      if (date.Counts(all.back())) input.played.push_back(all.back());
    }
    // Taken from all matches, so the number of meetings does not depend on how far the season has
    // gone.
    input.meetings = MostMeetings(all);
    // Before the stage's first counted match there are no points or places to show.
    const int n = season->GetTeamCount(comp);
    const int rounds = input.played.empty() ? 0 : season->GetRoundCount(comp);
    for (int j = 0; rounds > 0 && j < n; ++j) {
      // Rows lie round by round, so the last round begins at (rounds - 1) * n. With 18 clubs after
      // 10 rounds that is rows 162 to 179.
      input.table.push_back(season->GetStandingRow(comp, (rounds - 1) * n + j));
    }
  }
  return std::make_unique<CGridTable>(std::move(input));
}

std::unique_ptr<CClubSeasonTable> MakeClubSeasonTable(const CSeasonData* season,
                                                      const std::string& club) {
  if (!season) return std::make_unique<CClubSeasonTable>(club, std::vector<ClubMatch>{});
  const CountingDate date = season->GetCountingDate();
  std::vector<ClubMatch> matches = ClubMatches(*season, club, date);
  // A club without league matches, or a name that is no club, ends here with an empty table,
  // before its cups and outcome are looked up.
  if (matches.empty()) return std::make_unique<CClubSeasonTable>(club, std::move(matches));
  std::vector<CupRow> cups = ClubCupMatches(*season, club, date);
  // ClubOutcome reads the cup rows, so it must run before they are moved into the table.
  std::string outcome = ClubOutcome(*season, club, cups, date);
  return std::make_unique<CClubSeasonTable>(club, std::move(matches), std::move(cups),
                                            std::move(outcome));
}

std::unique_ptr<CCupTable> MakeCupTable(const CSeasonData* season) {
  std::vector<CupRow> rows;
  if (!season) return std::make_unique<CCupTable>(std::move(rows));
  // The cup file has no minutes: every match in it was played once its day came.
  const CountingDate date = season->GetCountingDate();
  for (int k = 0; k < season->GetCupMatchCount(); ++k) {
    CupMatch match = season->GetCupMatch(k);
    // Worked out before the next line moves the match away.
    const bool played = date.Reached(match.month, match.day);
    rows.push_back({std::move(match), played});
  }
  return std::make_unique<CCupTable>(std::move(rows));
}

std::unique_ptr<CCrowdTable> MakeCrowdTable(const CSeasonData* season) {
  return std::make_unique<CCrowdTable>(season ? CountCrowds(*season) : SeasonCrowds{});
}

std::unique_ptr<COverviewTable> MakeOverviewTable(const CSeasonData* season) {
  if (!season) return std::make_unique<COverviewTable>(std::vector<OverviewLine>{}, SeasonKey{});
  return std::make_unique<COverviewTable>(SeasonOverview(*season), season->GetKey());
}

std::unique_ptr<CListTable> MakeTableForTitle(std::string_view utf8Title,
                                              const CSeasonData* season) {
  return MakeTableForKey(ListViewKey(utf8Title), season);
}

// Chooses the table by the kind of view. The club season takes the first club the store offers, or
// an empty name if it offers none.
std::unique_ptr<CListTable> MakeTableForKey(const ViewKey& key, const CSeasonData* season) {
  const SeasonViewTitle view = ViewOfKey(key);
  switch (view.kind) {
    case SeasonViewKind::kMatches:
      return MakeMatchTable(season, view.comp);
    case SeasonViewKind::kStandings:
      return MakeStandingsTable(season, view.comp);
    case SeasonViewKind::kToto:
      // Both toto lists share one kind of view, so the key's prediction flag tells them apart.
      return MakeTotoTable(season,
                           key.prediction ? TotoListKind::kPrediction : TotoListKind::kResults);
    case SeasonViewKind::kTotoShare:
      return MakeTotoShareTable(season);
    case SeasonViewKind::kAnnual:
      return MakeAnnualTable(season);
    case SeasonViewKind::kGrid:
      return MakeGridTable(season, view.comp);
    case SeasonViewKind::kClubSeason: {
      const std::vector<ClubChoice> clubs =
          season ? ClubChoices(*season) : std::vector<ClubChoice>{};
      return MakeClubSeasonTable(season, clubs.empty() ? std::string() : clubs.front().name);
    }
    case SeasonViewKind::kCups:
      return MakeCupTable(season);
    case SeasonViewKind::kCrowds:
      return MakeCrowdTable(season);
    case SeasonViewKind::kOverview:
      return MakeOverviewTable(season);
    case SeasonViewKind::kHomeTable:
      return MakeSideTable(season, view.comp, TableSide::kHome);
    case SeasonViewKind::kAwayTable:
      return MakeSideTable(season, view.comp, TableSide::kAway);
    case SeasonViewKind::kForm:
      // Only the default length is known here. CRecordListView makes its form table itself, to
      // keep the length chosen by the user.
      return MakeFormTable(season, view.comp, kDefaultFormLength);
    case SeasonViewKind::kRace:
      return MakeRaceTable(season, view.comp);
    // Charts are no list tables and end in nullptr. As the switch has no default, a compiler can
    // warn when a new kind is not handled.
    case SeasonViewKind::kPositionsChart:
    case SeasonViewKind::kPointsChart:
    case SeasonViewKind::kStackChart:
    case SeasonViewKind::kAttendanceChart:
    case SeasonViewKind::kNone:
      break;
  }
  return nullptr;
}

// The note must cover the competitions whose matches go into the table, so each kind of view
// passes its own list of them.
std::string RecordNoteOf(const ViewKey& key, const CSeasonData* season) {
  if (!season) return {};
  const SeasonViewTitle view = ViewOfKey(key);
  switch (view.kind) {
    case SeasonViewKind::kAnnual:
      // The year table joins the two J1 stages, so both are passed.
      return AsOfNote(*season, {kJ1First, kJ1Second});
    case SeasonViewKind::kGrid:
      return AsOfNote(*season, {view.comp});
    case SeasonViewKind::kClubSeason:
    case SeasonViewKind::kCups:
    case SeasonViewKind::kCrowds:
      return AsOfNote(*season, {kJ1First, kJ1Second, kJ2});
    case SeasonViewKind::kOverview: {
      // The overview covers the whole season: with 3 competitions the list becomes 0, 1, 2.
      std::vector<int> comps(season->GetCompetitionCount());
      std::iota(comps.begin(), comps.end(), 0);
      return AsOfNote(*season, comps);
    }
    // Match and standings windows get no note here, as PlayedTitleOf puts theirs in the title.
    default:
      break;
  }
  return {};
}

std::string PlayedTitleOf(std::string_view utf8Title, const CSeasonData* season, int comp) {
  if (!season) return {};
  // This uses the store's present count without reading the date first, so call it after the table
  // is made to have both speak of the same day.
  return PlayedTitle(utf8Title, season->GetAsOfCount(comp).stand);
}
