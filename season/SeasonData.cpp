// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/SeasonData.h"

#include <algorithm>
#include <cerrno>

#include "season/DataFolder.h"
#include "season/LineReader.h"
#include "season/MatchFile.h"
#include "season/MessageWnd.h"
#include "season/RestRounds.h"
#include "season/SeasonCatalog.h"
#include "season/Standings.h"
#include "season/TeamFile.h"
#include "text/Thousands.h"

// Loads a season's team, match, toto and cup files on construction and answers queries about them,
// handing out single records as copies. Standings, match ranks and counts belong to one day, the
// tables' day. Taking a counting date or setting the as-of date can move that day, which only
// marks them stale; the next query through Counted computes them for all competitions. Toto lines
// are likewise parsed on first use. This late work runs in const methods on mutable members.
CSeasonData* g_pSeasonData = nullptr;
CMessageWnd* g_pMessageWnd = nullptr;

namespace {

// The season opens in the month before its first league match (the super cup's), so
// that a cup final in the next January closes it.
SeasonCalendar CalendarOf(int year, const std::vector<const MatchList*>& lists) {
  for (const MatchList* list : lists) {
    for (const MatchRecord& m : list->records) {
      // The first usable month in file order decides, not the smallest: a first match in March (3)
      // opens the season in 2. January stays 1.
      if (m.month >= 1 && m.month <= 12) return {year, std::max(1, m.month - 1)};
    }
  }
  return {year, 1};
}

SeasonSpan SpanOf(const SeasonCalendar& calendar, const std::vector<const MatchList*>& lists) {
  SeasonSpan span;
  for (const MatchList* list : lists) {
    for (const MatchRecord& m : list->records) {
      // Records without a possible month and day are left out, as they have no place in the
      // calendar.
      if (m.month < 1 || m.month > 12 || m.day < 1 || m.day > 31) continue;
      const LocalDate day = MatchDay(calendar, m);
      // Year 0 means that no first day is set yet. Without that test no real day would come before
      // the empty one. A season without dated matches keeps the empty span.
      if (span.first.year == 0 || day < span.first) span.first = day;
      if (span.last < day) span.last = day;
    }
  }
  return span;
}

template <typename Record>
Record CopyAt(const std::vector<Record>& records, int index) {
  // The negative test comes first; an index outside the list gives a default record instead of
  // reading past it.
  return index >= 0 && index < static_cast<int>(records.size()) ? records[index] : Record{};
}

}  // namespace

// Members are initialised in the order the class declares them, so m_season must stay declared
// before m_comps, which takes its size from it. The parameter `season` has been moved from by
// then.
CSeasonData::CSeasonData(CMessageWnd* reporter, std::string baseDir, SeasonDescription season,
                         const IByteSource& source, std::optional<MonthDay> asOf)
    : m_reporter(reporter),
      m_baseDir(std::move(baseDir)),
      m_season(std::move(season)),
      m_comps(m_season.competitions.size()),
      m_asOf(asOf) {
  const int count = GetCompetitionCount();
  // All team lists are read before the first match file, because a match file can name teams from
  // another competition's list. Loaders return -1 for an unreadable file, so an empty one with 0
  // entries still counts as read.
  for (int comp = 0; comp < count; ++comp)
    m_comps[comp].teamsRead = LoadTeamFile(source, comp) >= 0;
  for (int comp = 0; comp < count; ++comp)
    m_comps[comp].matchesRead = LoadMatchFile(source, comp) >= 0;
  // A season without toto has no file to read and nothing to report: it is complete.
  m_totoRead = !m_season.toto || ReadDataFile(source, "Toto.txt", m_totoFile);
  m_cupRead = LoadCupFile(source) >= 0;
  std::vector<const MatchList*> lists;
  for (const CompetitionData& data : m_comps) lists.push_back(&data.matches);
  m_calendar = CalendarOf(GetYear(), lists);
  // The span needs the calendar, which places each match in its year.
  m_span = SpanOf(m_calendar, lists);
  // Called for its effect: it sets the tables' day and first stamp. Nothing is counted yet.
  GetCountingDate();
}

// `baseDir` is passed on by copy, since DescribeSeason reads it among the same arguments and their
// order of evaluation is not fixed.
CSeasonData::CSeasonData(CMessageWnd* reporter, std::string baseDir, int year,
                         const IByteSource& source, std::optional<MonthDay> asOf)
    : CSeasonData(reporter, baseDir, DescribeSeason(baseDir, {year, false}, source), source, asOf) {
}

CountingDate CSeasonData::GetCountingDate() const {
  const CountingDate date{m_calendar, CountingDay(m_asOf, m_calendar, Platform().Today())};
  // A const getter that can still make the tables stale: when the platform's day has changed, this
  // moves them along.
  MoveTablesTo(date.today);
  return date;
}

bool CSeasonData::MoveTablesTo(const LocalDate& date) const {
  // Shared by all stores, so no two get the same stamp. The first value handed out is 1, which
  // leaves 0 to mean "never set".
  static std::uint64_t lastStamp = 0;
  // The stamp test lets the first call through even if the date equals the initial m_tablesDate.
  if (m_tablesDate == date && m_tablesStamp != 0) return false;
  m_tablesDate = date;
  m_tablesCounted = false;
  m_tablesStamp = ++lastStamp;
  return true;
}

void CSeasonData::CountTables() const {
  // Uses the stored day, not a fresh one, so that all competitions are counted for the day the
  // stamp stands for.
  const CountingDate date{m_calendar, m_tablesDate};
  for (int comp = 0; comp < GetCompetitionCount(); ++comp) {
    CompetitionData& data = m_comps[comp];
    data.count = CountAsOf(data.matches, date);
    data.history =
        BuildStandingsHistory(data.matches, data.teams, date, m_season.competitions[comp].rules);
    const int teams = static_cast<int>(data.teams.size());
    // Must come before the loop below, which sets roundDone anew in all rows from the counts.
    StampRestingClubs(data.history, teams, data.matches.perRound);
    // A table after a round without a counted match is not shown.
    for (std::size_t k = 0; teams > 0 && k < data.history.size(); ++k) {
      // Rows lie in blocks of one table per round: with 18 teams, rows 0 to 17 are round 1 and row
      // 18 opens round 2.
      data.history[k].roundDone = data.count.RoundCounts(static_cast<int>(k) / teams + 1);
    }
  }
  for (int comp = 0; comp < GetCompetitionCount(); ++comp) {
    AssignMatchRanks(m_comps[comp].matches, m_comps[comp].teams, date,
                     m_season.competitions[comp].rules);
  }
  // Set last, so nothing called above may go through Counted: it would find the flag still false
  // and start counting again without end.
  m_tablesCounted = true;
}

void CSeasonData::SetAsOf(const std::optional<MonthDay>& asOf) {
  m_asOf = asOf;
  // If the new setting gives the same day, the tables and their stamp stay as they are.
  GetCountingDate();
}

bool CSeasonData::ReadDataFile(const IByteSource& source, const std::string& name, Pieces& pieces,
                               bool reportLater) {
  const std::string season = m_season.key.Stem();
  const std::string path = SeasonDataFolder(m_baseDir, season) + "/" + season + name;
  const ReadResult result = ReadPieces(path, pieces, source);
  if (result.ok) return true;
  // The failure is kept in any case, also without a reporter or when the report waits.
  m_readFailures.push_back({path, result.error});
  if (reportLater) {
    // Holds a single failure; a second delayed one would replace it. The cup file is the one that
    // uses it.
    m_lateFailure = LateFailure{path, result};
  } else if (m_reporter) {
    m_reporter->ReportReadFailure(path, result);
  }
  return false;
}

int CSeasonData::LoadTeamFile(const IByteSource& source, int comp) {
  Pieces pieces;
  const CompetitionDescription& entry = m_season.competitions[comp];
  if (!ReadDataFile(source, entry.code + "Team.txt", pieces)) return -1;
  // The number of clubs accepted is bounded by a limit taken from the matches per round.
  m_comps[comp].teams = ParseTeamLines(pieces, ClubLimit(entry.matchesPerRound));
  return static_cast<int>(m_comps[comp].teams.size());
}

int CSeasonData::LoadMatchFile(const IByteSource& source, int comp) {
  const CompetitionDescription& entry = m_season.competitions[comp];
  MatchList& matches = m_comps[comp].matches;
  matches.perRound = entry.matchesPerRound;  // holds even when the file is missing
  Pieces pieces;
  if (!ReadDataFile(source, entry.code + "Match.txt", pieces)) return -1;
  // Rounds of league 1 name their teams as the J1 file's own list does (both J1 stages
  // the 1st stage's list, each J1 group its own), in another file as the first J1 list;
  // the other rounds as the competition's own list, or for a J1 file the first J2 list.
  const std::vector<TeamRecord>& own = m_comps[m_season.TeamListOf(comp)].teams;
  const bool j1 = entry.league == "J1";
  const std::vector<TeamRecord>& other = j1 ? LeagueTeams("J2") : own;
  // The parsed list replaces the whole record, so perRound is handed in to be carried over; it is
  // read before the assignment.
  matches = ParseMatchLines(pieces, matches.perRound, j1 ? own : LeagueTeams("J1"), other);
  return matches.roundCount;
}

const std::vector<TeamRecord>& CSeasonData::LeagueTeams(std::string_view league) const {
  // A reference is returned, so the empty list has to outlive the call.
  static const std::vector<TeamRecord> kNone;
  const int comp = m_season.FirstOfLeague(league);
  return comp >= 0 ? m_comps[m_season.TeamListOf(comp)].teams : kNone;
}

const TotoData& CSeasonData::Toto() const {
  if (!m_toto) {
    static const MatchList kNone;
    const int j1 = m_season.FirstOfLeague("J1");
    const int j2 = m_season.FirstOfLeague("J2");
    // The parser is given the first J1 and J2 match lists, or an empty list for a league the
    // season lacks. Toto must therefore not be asked for before the match files are loaded.
    m_toto = ParseTotoLines(m_totoFile, j1 >= 0 ? m_comps[j1].matches : kNone,
                            j2 >= 0 ? m_comps[j2].matches : kNone);
    // The raw lines are not needed again: m_toto is set now, so this block runs once per store.
    m_totoFile = {};
  }
  return *m_toto;
}

int CSeasonData::LoadCupFile(const IByteSource& source) {
  Pieces pieces;
  // `true` delays the report until GetCupMatchCount is called.
  if (!ReadDataFile(source, "Cup.txt", pieces, true)) return -1;
  m_cups = ParseCupLines(pieces);
  return static_cast<int>(m_cups.size());
}

bool CSeasonData::IsLoaded(DataFile file, int comp) const {
  // Toto and cup belong to the season, so `comp` is ignored for them. A season without toto
  // answers true, as nothing is missing.
  if (file == DataFile::kToto) return m_totoRead;
  if (file == DataFile::kCup) return m_cupRead;
  const CompetitionData* data = Comp(comp);
  return data && (file == DataFile::kTeams ? data->teamsRead : data->matchesRead);
}

const CSeasonData::CompetitionData* CSeasonData::Comp(int comp) const {
  return comp >= 0 && comp < GetCompetitionCount() ? &m_comps[comp] : nullptr;
}

const CSeasonData::CompetitionData* CSeasonData::Counted(int comp) const {
  // Counts all competitions at once, even if `comp` is out of range; the caller then still gets
  // null.
  if (!m_tablesCounted) CountTables();
  return Comp(comp);
}

int CSeasonData::GetTeamCount(int comp) const {
  return Comp(comp) ? static_cast<int>(Comp(comp)->teams.size()) : 0;
}

TeamRecord CSeasonData::GetTeam(int comp, int index) const {
  return Comp(comp) ? CopyAt(Comp(comp)->teams, index) : TeamRecord{};
}

TeamRecord CSeasonData::FindLeagueTeam(int leagueIndex, const std::string& name) const {
  return FindTeamIn(LeagueTeams(leagueIndex == 0 ? "J1" : "J2"), name);
}

TeamRecord CSeasonData::FindTeam(const std::string& name) const {
  for (int comp = 0; comp < GetCompetitionCount(); ++comp) {
    // Skips a competition that borrows another's list, which would only search the same teams
    // again.
    if (m_season.TeamListOf(comp) != comp) continue;
    for (const TeamRecord& team : m_comps[comp].teams) {
      if (team.name == name) return team;
    }
  }
  return m_comps.empty() ? TeamRecord{} : CopyAt(m_comps.front().teams, 0);
}

int CSeasonData::GetMatchesPerRound(int comp) const {
  return Comp(comp) ? Comp(comp)->matches.perRound : 0;
}

int CSeasonData::GetRoundCount(int comp) const {
  return Comp(comp) ? Comp(comp)->matches.roundCount : 0;
}

int CSeasonData::GetMatchSlotCount(int comp) const {
  return Comp(comp) ? Comp(comp)->matches.SlotCount() : 0;
}

MatchRecord CSeasonData::GetMatch(int comp, int round, int index) const {
  const CompetitionData* data = Counted(comp);
  // Goes through GetMatchAt, so both queries hide a result that does not count yet.
  return data ? GetMatchAt(comp, data->matches.Locate(round, index)) : MatchRecord{};
}

MatchRecord CSeasonData::GetMatchAt(int comp, int position) const {
  const CompetitionData* data = Counted(comp);
  if (!data) return {};
  MatchRecord match = data->matches.At(position);
  // The list still holds what the file says; only the copy handed out is changed, and moving the
  // as-of date brings the result back.
  if (!data->count.SlotCounts(position)) return AsNotPlayed(std::move(match));
  return match;
}

const AsOfCount& CSeasonData::GetAsOfCount(int comp) const {
  static const AsOfCount kNone;
  const CompetitionData* data = Counted(comp);
  return data ? data->count : kNone;
}

int CSeasonData::GetStandingRowCount(int comp) const {
  // Counted has to run before the size is read, since the history is empty until the first count.
  return Counted(comp) ? static_cast<int>(Comp(comp)->history.size()) : 0;
}

StandingRow CSeasonData::GetStandingRow(int comp, int index) const {
  return Counted(comp) ? CopyAt(Comp(comp)->history, index) : StandingRow{};
}

int CSeasonData::GetTotoRoundCount() const { return static_cast<int>(Toto().rounds.size()); }

TotoRound CSeasonData::GetTotoRound(int index) const { return CopyAt(Toto().rounds, index); }

TotoMatch CSeasonData::GetTotoMatch(int index) const { return CopyAt(Toto().matches, index); }

int CSeasonData::GetCupMatchCount() const {
  // Reported at most once: the failure is cleared even when there is no reporter. GetCupMatch
  // alone does not report it.
  if (m_lateFailure) {
    if (m_reporter) m_reporter->ReportReadFailure(m_lateFailure->path, m_lateFailure->result);
    m_lateFailure.reset();
  }
  return static_cast<int>(m_cups.size());
}

CupMatch CSeasonData::GetCupMatch(int index) const { return CopyAt(m_cups, index); }

// The leading :: picks the free function; without it the method would call itself.
std::string CSeasonData::FormatThousands(int value) const { return ::FormatThousands(value); }
