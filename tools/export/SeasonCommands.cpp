// SPDX-License-Identifier: GPL-3.0-or-later
// seasons, teams, matches, standings, toto-rounds and toto-matches: the seasons of the
// base folder and the store's records as tables.
#include <charconv>

#include "season/AnnualTable.h"
#include "season/SeasonData.h"
#include "text/ShiftJis.h"
#include "tools/export/ExportCommand.h"
#include "tools/export/StandingColumns.h"
#include "tools/export/Tsv.h"
#include "views/RecordText.h"

namespace {

// The competition named by the first argument, or nullopt after saying why.
std::optional<int> CompetitionArg(CommandContext& ctx) {
  // The name is looked up in the season's description, which needs no data file, so callers can
  // refuse a wrong code before loading. The message is written here; they only return kExitUsage.
  const std::optional<int> comp = ParseCompetition(ctx.Season(), ctx.args[0]);
  if (!comp) ctx.err << "unknown competition \"" << ctx.args[0] << "\"\n";
  return comp;
}

// Every season with its competitions' COMP codes.
int RunSeasons(CommandContext& ctx) {
  WriteTsvHeader(ctx.out, {"season", "competitions"});
  for (const SeasonDescription& season : ctx.seasons.Seasons()) {
    // The codes share one cell, separated by spaces, as in "j1-1st j1-2nd j2".
    std::string codes;
    for (const std::string& code : season.CommandCodes())
      codes += (codes.empty() ? "" : " ") + code;
    TsvRow().Text(season.Label()).Text(codes).WriteTo(ctx.out);
  }
  return kExitOk;
}

int RunTeams(CommandContext& ctx) {
  const std::optional<int> comp = CompetitionArg(ctx);
  if (!comp) return kExitUsage;
  // Only the team list is asked for, so the teams can still be printed when the competition's
  // match file is unreadable.
  const CSeasonData* store = ctx.Store({{DataFile::kTeams, *comp}});
  if (!store) return kExitUnreadable;
  WriteTsvHeader(ctx.out, {"id", "name", "homeGround"});
  for (int k = 0; k < store->GetTeamCount(*comp); ++k) {
    const TeamRecord team = store->GetTeam(*comp, k);
    TsvRow().Number(team.id).Text(team.name).Text(team.homeGround).WriteTo(ctx.out);
  }
  return kExitOk;
}

int RunMatches(CommandContext& ctx) {
  const std::optional<int> comp = CompetitionArg(ctx);
  if (!comp) return kExitUsage;
  const CSeasonData* store = ctx.Store({{DataFile::kMatches, *comp}});
  if (!store) return kExitUnreadable;
  WriteTsvHeader(
      ctx.out,
      {"league",   "header1",    "roundNo",    "roundDone", "month",     "day",     "weekday",
       "hour",     "minute",     "homeTeam",   "awayTeam",  "stadium",   "weather", "attendance",
       "referee",  "assistant1", "assistant2", "homeGoals", "awayGoals", "homeId",  "awayId",
       "homeRank", "awayRank",   "minutes",    "totoRound", "totoNo"});
  // Goes through the slots in the store's own order, with no sorting or filtering. The cells below
  // are matched to the header by position alone, so a new field has to be added at the same place
  // in both.
  for (int s = 0; s < store->GetMatchSlotCount(*comp); ++s) {
    const MatchRecord m = store->GetMatchAt(*comp, s);
    TsvRow()
        .Number(m.league)
        .Number(m.header1)
        .Number(m.roundNo)
        .Number(m.roundDone)
        .Number(m.month)
        .Number(m.day)
        .Text(m.weekday)
        .Number(m.hour)
        .Number(m.minute)
        .Text(m.homeTeam)
        .Text(m.awayTeam)
        .Text(m.stadium)
        .Text(m.weather)
        .Number(m.attendance)
        .Text(m.referee)
        .Text(m.assistant1)
        .Text(m.assistant2)
        .Number(m.homeGoals)
        .Number(m.awayGoals)
        .Number(m.homeId)
        .Number(m.awayId)
        .Number(m.homeRank)
        .Number(m.awayRank)
        .Number(m.minutes)
        .Number(m.totoRound)
        .Number(m.totoNo)
        .WriteTo(ctx.out);
  }
  return kExitOk;
}

// Accepts a text only if all of it is a number that fits an int: "12a", an empty text and
// 99999999999 give nullopt. A negative number such as -3 does parse here and is turned down by
// RoundArg.
std::optional<int> ParseRound(std::string_view text) {
  int round = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), round);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return round;
}

// The round asked for after COMP (1 up), nullopt when none was given; false after
// saying why the text is no round.
bool RoundArg(CommandContext& ctx, std::optional<int>& asked) {
  // With COMP alone, `asked` is left empty and the call succeeds; callers take that as the latest
  // standings. The result therefore tells whether to go on, not whether a round was given.
  if (ctx.args.size() < 2) return true;
  asked = ParseRound(ctx.args[1]);
  if (asked && *asked >= 1) return true;
  ctx.err << "round \"" << ctx.args[1] << "\" is no round number\n";
  return false;
}

// The upper limit is a separate step from RoundArg because the number of rounds is known only once
// the store is loaded.
bool RoundWithin(CommandContext& ctx, const std::optional<int>& asked, int rounds) {
  // An empty optional compares less than any number, so no round asked for passes without a test
  // of its own. With 30 rounds, 30 passes and 31 is refused.
  if (!(asked > rounds)) return true;
  ctx.err << "round " << *asked << " is past the last round (" << rounds << ")\n";
  return false;
}

// j1-year: both stages added up, after year round ROUND (1 .. 30) or as of the date
// with the marks decided by then.
int RunYearStandings(CommandContext& ctx) {
  std::optional<int> asked;
  if (!RoundArg(ctx, asked)) return kExitUsage;
  const CSeasonData* store = ctx.J1YearStore();
  if (!store) return kExitUnreadable;
  if (!RoundWithin(ctx, asked, AnnualRoundCount(*store))) return kExitUsage;
  // The same kinds go to the header and to each row's cells, so that both have the same columns;
  // passing them to only one would shift the table.
  const ResultKinds kinds = YearTableKinds(store->GetSeason(), "J1");
  std::vector<std::string_view> columns = StandingColumnsFor(kinds);
  // These four follow the standing columns, in the order in which the loop appends their cells.
  columns.insert(columns.end(), {"vWins", "firstStageRank", "secondStageRank", "marks"});
  WriteTsvHeader(ctx.out, columns);
  const std::vector<AnnualRow> table =
      asked ? AnnualTableAfter(*store, *asked) : AnnualStandings(*store);
  for (const AnnualRow& row : table) {
    StandingCells(row.total, kinds)
        .Number(row.vWins)
        .Number(row.firstRank)
        .Number(row.secondRank)
        .Text(AnnualMarkText(row.marks))
        .WriteTo(ctx.out);
  }
  return kExitOk;
}

int RunStandings(CommandContext& ctx) {
  // The year table has to be split off before CompetitionArg, which handles single competitions,
  // each with its own standing rows in the store. The year table is computed from the stages
  // instead.
  if (ctx.Season().FindYearTableCode(ctx.args[0]) == "J1") return RunYearStandings(ctx);
  const std::optional<int> comp = CompetitionArg(ctx);
  if (!comp) return kExitUsage;
  std::optional<int> asked;
  if (!RoundArg(ctx, asked)) return kExitUsage;
  const CSeasonData* store = ctx.CompetitionStore(*comp);
  if (!store) return kExitUnreadable;
  const int rounds = store->GetRoundCount(*comp);
  if (!RoundWithin(ctx, asked, rounds)) return kExitUsage;
  const ResultKinds kinds = ResultKindsOf(store->GetSeason().competitions[*comp]);
  WriteTsvHeader(ctx.out, StandingColumnsFor(kinds));
  // Without ROUND the last round is shown. A competition with no rounds gives 0 here, and the loop
  // condition then leaves just the header; asking for round 1 of it has already been refused
  // above.
  const int round = asked.value_or(rounds);
  const int n = store->GetTeamCount(*comp);
  for (int j = 0; round > 0 && j < n; ++j) {
    // Standing rows lie round after round, one per team, and rounds count from 1 while rows count
    // from 0. With 16 teams, round 3 starts at row (3 - 1) * 16 = 32 and ends at row 47.
    StandingCells(store->GetStandingRow(*comp, (round - 1) * n + j), kinds).WriteTo(ctx.out);
  }
  return kExitOk;
}

// Needs the toto file alone, which belongs to no competition, so the command takes no COMP and
// works without the league files.
int RunTotoRounds(CommandContext& ctx) {
  const CSeasonData* store = ctx.Store({{DataFile::kToto}});
  if (!store) return kExitUnreadable;
  WriteTsvHeader(ctx.out,
                 {"totoRound", "j1RoundNo", "j2RoundNo", "totalUnits", "totalSlips", "carryOver",
                  "prize1Count", "prize1Amount", "prize2Count", "prize2Amount", "prize3Count",
                  "prize3Amount", "homeWinCount", "drawCount", "awayWinCount", "resultSum"});
  for (int a = 0; a < store->GetTotoRoundCount(); ++a) {
    const TotoRound t = store->GetTotoRound(a);
    TsvRow()
        .Number(t.totoRound)
        .Number(t.j1RoundNo)
        .Number(t.j2RoundNo)
        .Number(t.totalUnits)
        .Number(t.totalSlips)
        .Number(t.carryOver)
        .Number(t.prize1Count)
        .Number(t.prize1Amount)
        .Number(t.prize2Count)
        .Number(t.prize2Amount)
        .Number(t.prize3Count)
        .Number(t.prize3Amount)
        .Number(t.homeWinCount)
        .Number(t.drawCount)
        .Number(t.awayWinCount)
        .Number(t.resultSum)
        .WriteTo(ctx.out);
  }
  return kExitOk;
}

int RunTotoMatches(CommandContext& ctx) {
  const CSeasonData* store = ctx.Store({{DataFile::kToto}});
  if (!store) return kExitUnreadable;
  WriteTsvHeader(ctx.out, {"totoRound", "totoNo", "homeVotes", "drawVotes", "awayVotes", "homeTeam",
                           "awayTeam", "homeGoals", "awayGoals", "result", "homeRate", "drawRate",
                           "awayRate", "stadium", "prediction"});
  // Toto matches are numbered straight through all rounds, with the same number of places for each
  // round, so the index runs over rounds times places. The round of a row is read from its record,
  // not worked out from the index.
  const int count = store->GetTotoRoundCount() * CSeasonData::kTotoMatchesPerRound;
  for (int index = 0; index < count; ++index) {
    const TotoMatch t = store->GetTotoMatch(index);
    TsvRow()
        .Number(t.totoRound)
        .Number(t.totoNo)
        .Number(t.homeVotes)
        .Number(t.drawVotes)
        .Number(t.awayVotes)
        .Text(t.homeTeam)
        .Text(t.awayTeam)
        .Number(t.homeGoals)
        .Number(t.awayGoals)
        .Number(t.result)
        .Number(t.homeRate)
        .Number(t.drawRate)
        .Number(t.awayRate)
        .Text(t.stadium)
        .Number(t.prediction)
        .WriteTo(ctx.out);
  }
  return kExitOk;
}

// The counts are the fewest and most arguments. Commands with a COMP read ctx.args[0] unchecked
// and so need at least 1; standings allows 2 for the optional round.
const bool kRegistered[] = {
    RegisterExportCommand({"seasons", "", 0, 0, RunSeasons}),
    RegisterExportCommand({"teams", "COMP", 1, 1, RunTeams}),
    RegisterExportCommand({"matches", "COMP", 1, 1, RunMatches}),
    RegisterExportCommand({"standings", "COMP [ROUND]", 1, 2, RunStandings}),
    RegisterExportCommand({"toto-rounds", "", 0, 0, RunTotoRounds}),
    RegisterExportCommand({"toto-matches", "", 0, 0, RunTotoMatches}),
};

}  // namespace
