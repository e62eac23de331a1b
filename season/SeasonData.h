// SPDX-License-Identifier: GPL-3.0-or-later
// The store of one season: teams, matches, standings history, toto rounds (2001 only).
// Everything is loaded and computed in the constructor; afterwards it is read-only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "season/AsOfCount.h"
#include "season/AsOfDate.h"
#include "season/ByteSource.h"
#include "season/CupFile.h"
#include "season/LineReader.h"
#include "season/MatchList.h"
#include "season/SeasonDescription.h"
#include "season/SeasonRecords.h"
#include "season/Seasons.h"
#include "season/TotoFile.h"

class CMessageWnd;

// A data file the store could not read, with the errno of the failure (EFBIG for a
// file beyond kMaxDataFileBytes).
struct ReadFailure {
  std::string path;
  int error = 0;
};

// The kinds of data file; a competition has a team and a match file, the season one
// toto file and one cup file.
enum class DataFile { kTeams, kMatches, kToto, kCup };

class CSeasonData {
 public:
  static constexpr int kTotoMatchesPerRound = ::kTotoMatchesPerRound;

  // Loads every file of `season` from `baseDir`/Data, or from the user's updated
  // records when they hold that season (SeasonDataFolder), reporting each unreadable one
  // through `reporter`; the standings and match ranks count as of `asOf` (see
  // SetAsOf; none: today's date) and are counted when first asked for. A season without toto reads
  // no toto file. The files come from `source` (the file system by default).
  CSeasonData(CMessageWnd* reporter, std::string baseDir, SeasonDescription season,
              const IByteSource& source = DataFiles(), std::optional<MonthDay> asOf = {});
  // The same for the season of `year` as DescribeSeason finds it in `baseDir`.
  CSeasonData(CMessageWnd* reporter, std::string baseDir, int year = kDefaultSeasonKey.year,
              const IByteSource& source = DataFiles(), std::optional<MonthDay> asOf = {});

  // The year the season starts in.
  int GetYear() const { return m_season.key.year; }
  const SeasonKey& GetKey() const { return m_season.key; }
  const SeasonDescription& GetSeason() const { return m_season; }
  // The competitions, in the description's order: `comp` is an index into them.
  int GetCompetitionCount() const { return m_season.CompetitionCount(); }

  // Teams. Out-of-range queries give an empty record.
  int GetTeamCount(int comp) const;
  TeamRecord GetTeam(int comp, int index) const;
  // leagueIndex 0: the first J1 list, any other value the first J2 list. The first
  // team of that name, else the list's first team.
  TeamRecord FindLeagueTeam(int leagueIndex, const std::string& name) const;
  // Every competition's own team list in order (a later stage shares its first
  // stage's); else the first team of the first competition.
  TeamRecord FindTeam(const std::string& name) const;

  // Matches. `round` and `index` are 0-based; GetMatch finds the round by its
  // roundNo from slot round * P on (falling back to the first block).
  int GetMatchesPerRound(int comp) const;
  int GetRoundCount(int comp) const;
  int GetMatchSlotCount(int comp) const;
  MatchRecord GetMatch(int comp, int round, int index) const;
  MatchRecord GetMatchAt(int comp, int position) const;
  // Both hand out a match that does not count by the tables' day as not played
  // (AsNotPlayed).

  // The day a computation counts up to: the as-of day, or today, read at this call.
  // A computation takes it once when it starts and passes it down. The tables follow
  // it: a new day counts them again.
  CountingDate GetCountingDate() const;
  // Taken anew whenever the tables move to another day, and never the same for two
  // stores of one run: what is made from the counted tables can be kept with it.
  std::uint64_t TablesStamp() const { return m_tablesStamp; }
  // The calendar of the season's match days, and its first and last match day.
  const SeasonCalendar& GetCalendar() const { return m_calendar; }
  const SeasonSpan& GetSpan() const { return m_span; }
  // What counts of a competition as of the tables' day (see AsOfCount).
  const AsOfCount& GetAsOfCount(int comp) const;

  // The as-of date: none (the default) counts up to today. Setting it counts the
  // standings history and the match ranks again as of that day of the season.
  void SetAsOf(const std::optional<MonthDay>& asOf);
  const std::optional<MonthDay>& GetAsOf() const { return m_asOf; }

  // Standings history: row (c - 1) * N + position is the table after round c.
  int GetStandingRowCount(int comp) const;
  StandingRow GetStandingRow(int comp, int index) const;

  // toto.
  int GetTotoRoundCount() const;
  TotoRound GetTotoRound(int index) const;
  TotoMatch GetTotoMatch(int index) const;  // index = round * 13 + k
  // The note of a toto file that says it holds made-up figures; empty for real data.
  const std::string& GetTotoSampleNote() const { return Toto().sampleNote; }

  // The matches outside the league (championship, cups), in file order. The first call
  // reports a cup file that could not be read: only a window or an export that needs
  // the cups says so, not the start of the program.
  int GetCupMatchCount() const;
  CupMatch GetCupMatch(int index) const;

  // "1,234,567".
  std::string FormatThousands(int value) const;

  const std::string& GetBaseDir() const { return m_baseDir; }
  // The files that could not be read while loading, in loading order.
  const std::vector<ReadFailure>& GetReadFailures() const { return m_readFailures; }
  // Whether that file was read (`comp` names the competition of a team or match file).
  bool IsLoaded(DataFile file, int comp = 0) const;

 private:
  struct CompetitionData {
    std::vector<TeamRecord> teams;
    MatchList matches;
    std::vector<StandingRow> history;
    AsOfCount count;
    bool teamsRead = false;
    bool matchesRead = false;
  };

  int LoadTeamFile(const IByteSource& source, int comp);
  int LoadMatchFile(const IByteSource& source, int comp);
  int LoadCupFile(const IByteSource& source);
  // Reads "<base>/Data/<stem><name>", reporting a failure; false when unreadable.
  // Reads `name` of the season's folder; a failure is kept, and reported at once unless
  // `reportLater` (then it goes to m_lateFailure).
  bool ReadDataFile(const IByteSource& source, const std::string& name, Pieces& pieces,
                    bool reportLater = false);
  // The team list of the first competition of `league`; an empty one for none.
  const std::vector<TeamRecord>& LeagueTeams(std::string_view league) const;
  const CompetitionData* Comp(int comp) const;
  // Comp, with the standings history and match ranks counted.
  const CompetitionData* Counted(int comp) const;
  // The standings history, match ranks and counts of every competition, as of
  // m_tablesDate.
  void CountTables() const;
  // The tables' day moves to `date`; false when it already stood there.
  bool MoveTablesTo(const LocalDate& date) const;
  // The toto file, parsed when first asked for.
  const TotoData& Toto() const;

  CMessageWnd* m_reporter;
  std::string m_baseDir;
  SeasonDescription m_season;
  // The tables are counted on first use (start-up shows none), so counting them
  // changes no loaded data.
  mutable std::vector<CompetitionData> m_comps;
  mutable Pieces m_totoFile;  // read at loading, dropped once parsed
  mutable std::optional<TotoData> m_toto;
  std::vector<CupMatch> m_cups;
  std::optional<MonthDay> m_asOf;
  SeasonCalendar m_calendar;
  SeasonSpan m_span;
  // The day the tables are counted as of: the last counting date taken.
  mutable LocalDate m_tablesDate;
  mutable bool m_tablesCounted = false;
  mutable std::uint64_t m_tablesStamp = 0;
  bool m_totoRead = false;
  bool m_cupRead = false;
  struct LateFailure {
    std::string path;
    ReadResult result;
  };
  mutable std::optional<LateFailure> m_lateFailure;  // reported by the first cup query
  std::vector<ReadFailure> m_readFailures;
};

// Set by the main frame while it lives; views and dialogs read through it.
extern CSeasonData* g_pSeasonData;
extern CMessageWnd* g_pMessageWnd;
