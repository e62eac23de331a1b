// SPDX-License-Identifier: GPL-3.0-or-later
// club-history, h2h, all-time and records: the figures over every season the base
// folder holds, clubs under their latest names.
#include <cstdio>
#include <optional>

#include "history/AllTimeTable.h"
#include "history/ClubHistory.h"
#include "history/HeadToHead.h"
#include "history/HistoryShelf.h"
#include "history/LeagueHistory.h"
#include "history/LeagueRecords.h"
#include "season/PlaceZones.h"
#include "text/Utf8.h"
#include "tools/export/ExportCommand.h"
#include "tools/export/Tsv.h"

namespace {

// Every season's league and cup files read once; nothing when a league file of some
// season is unreadable (it was reported), since any sum would then be short.
std::optional<CLeagueHistory> ReadHistory(CommandContext& ctx) {
  const std::string& base = ctx.BaseDir();
  // Set by the callback below and only ever turned from true to false, so one season that fails is
  // not hidden by a later one that loads.
  bool readable = true;
  const std::vector<const CSeasonData*> stores =
      PresentSeasons(base, ctx.seasons.Seasons(), [&](const SeasonKey& key) {
        const CSeasonData* store = ctx.LeagueStoreOf(key);
        readable = readable && store;
        return store;
      });
  if (!readable) return std::nullopt;
  return CLeagueHistory(stores, ClubLineage::Load(base));
}

// The club CLUB names; nothing after saying no club is named so.
std::optional<std::string> ClubArg(CommandContext& ctx, const CLeagueHistory& history,
                                   const std::string& utf8) {
  // The words of the command line are UTF-8 but the history is searched in code page 932, so the
  // name is converted for the lookup and the message repeats it as it was typed.
  if (std::optional<std::string> club = history.FindClub(Utf8ToCp932(utf8))) return club;
  ctx.err << "no club is named \"" << utf8 << "\"\n";
  return std::nullopt;
}

// Year first and zero-padded, so that sorting the text sorts the dates: 5 March 2003 becomes
// 2003-03-05. That takes ten characters and the terminator; snprintf would cut anything longer
// than the buffer.
std::string DateText(const LocalDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// Joins the outcomes with commas, the title first. The champion flag and a kChampion outcome can
// both be present, and the title must then appear once: the flag with outcomes kChampion and one
// other gives "champion," and the other's name. No outcome gives an empty text.
std::string OutcomeNames(const ClubSeason& line) {
  std::string names = line.champion ? "champion" : "";
  for (const ZoneKind kind : line.outcomes) {
    if (line.champion && kind == ZoneKind::kChampion) continue;
    names += (names.empty() ? "" : ",") + std::string(ZoneKindName(kind));
  }
  return names;
}

// The club is looked up in the history itself, so everything is read before the name can be
// checked; with an unreadable league file the status is kExitUnreadable even for a misspelt club.
int RunClubHistory(CommandContext& ctx) {
  const std::optional<CLeagueHistory> history = ReadHistory(ctx);
  if (!history) return kExitUnreadable;
  const std::optional<std::string> club = ClubArg(ctx, *history, ctx.args[0]);
  if (!club) return kExitUsage;
  WriteTsvHeader(ctx.out, {"season", "name", "league", "competition", "rank", "clubs", "played",
                           "wins", "draws", "losses", "points", "goalsFor", "goalsAgainst",
                           "goalDifference", "averageCrowd", "outcome", "cups"});
  for (const ClubSeason* line : ClubSeasonsOf(*history, *club)) {
    const StandingRow& r = line->row;
    TsvRow row;
    row.Text(line->season.Label())
        .Text(r.name)
        .Text(line->league)
        .Text(line->command)
        .Number(r.rank)
        .Number(line->clubs)
        .Number(r.played)
        .Number(line->Wins())
        .Number(line->Draws())
        .Number(line->Losses());
    // A season without points leaves the cell empty, so that it is not mistaken for a season with
    // 0 points. The cell itself must stay, or the goals would move one column left.
    if (line->points) {
      row.Number(r.points);
    } else {
      row.Text("");
    }
    row.Number(r.goalsFor)
        .Number(r.goalsAgainst)
        .Number(r.GoalDifference())
        .Number(line->averageCrowd)
        .Text(OutcomeNames(*line))
        .Text(CupResultsText(*line))
        .WriteTo(ctx.out);
  }
  return kExitOk;
}

// The clubs are resolved one after the other, so if both names are unknown only the first is
// reported.
int RunHeadToHead(CommandContext& ctx) {
  const std::optional<CLeagueHistory> history = ReadHistory(ctx);
  if (!history) return kExitUnreadable;
  const std::optional<std::string> club = ClubArg(ctx, *history, ctx.args[0]);
  if (!club) return kExitUsage;
  const std::optional<std::string> other = ClubArg(ctx, *history, ctx.args[1]);
  if (!other) return kExitUsage;
  WriteTsvHeader(ctx.out, {"date", "season", "competition", "stage", "home", "away", "homeGoals",
                           "awayGoals", "homePenalties", "awayPenalties", "extraTime", "attendance",
                           "stadium", "homeAsNamed", "awayAsNamed"});
  // The loop names the data member directly: if MeetingsOf returns by value, this keeps the whole
  // result alive until the loop ends, which a call to an accessor at this place would not do.
  for (const Meeting* m : MeetingsOf(*history, *club, *other).meetings) {
    TsvRow()
        .Text(DateText(m->date))
        .Text(m->season.Label())
        .Text(m->league ? m->command : m->competition)
        .Text(m->stage)
        .Text(m->home)
        .Text(m->away)
        .Number(m->homeGoals)
        .Number(m->awayGoals)
        .Number(m->homePenalties)
        .Number(m->awayPenalties)
        .Number(m->extraTime ? 1 : 0)
        .Number(m->attendance)
        .Text(m->stadium)
        .Text(m->homeName)
        .Text(m->awayName)
        .WriteTo(ctx.out);
  }
  return kExitOk;
}

int RunAllTime(CommandContext& ctx) {
  // Unlike a club, a league can be checked without the history, so a wrong word is refused before
  // all seasons are read.
  const std::optional<std::string> league = ParseLeague(ctx.args[0]);
  if (!league) {
    ctx.err << "LEAGUE \"" << ctx.args[0] << "\" is none of j1, j2, j3\n";
    return kExitUsage;
  }
  const std::optional<CLeagueHistory> history = ReadHistory(ctx);
  if (!history) return kExitUnreadable;
  WriteTsvHeader(ctx.out, {"name", "seasons", "rank", "played", "wins", "draws", "losses", "points",
                           "goalsFor", "goalsAgainst", "goalDifference"});
  for (const AllTimeRow& row : AllTimeTable(*history, *league)) {
    const StandingRow& t = row.total;
    TsvRow()
        .Text(t.name)
        .Number(row.seasons)
        .Number(t.rank)
        .Number(t.played)
        .Number(t.Wins())
        .Number(t.Draws())
        .Number(t.Losses())
        .Number(t.points)
        .Number(t.goalsFor)
        .Number(t.goalsAgainst)
        .Number(t.GoalDifference())
        .WriteTo(ctx.out);
  }
  return kExitOk;
}

// An entry is about a club's season, a single match, or a run of matches from match to lastMatch.
// All three share one header of 14 columns: five cells common to all, four for season and dates,
// five for the match. Each branch below must therefore write its full number of cells, empty ones
// included.
int RunRecords(CommandContext& ctx) {
  const std::optional<CLeagueHistory> history = ReadHistory(ctx);
  if (!history) return kExitUnreadable;
  WriteTsvHeader(ctx.out,
                 {"league", "record", "rank", "value", "club", "season", "competition", "date",
                  "lastDate", "home", "away", "homeGoals", "awayGoals", "attendance"});
  for (const RecordEntry& entry : LeagueRecords(*history)) {
    TsvRow row;
    row.Text(entry.league).Text(RecordKindName(entry.kind)).Number(entry.rank).Number(entry.value);
    row.Text(entry.club);
    if (entry.season) {
      row.Text(entry.season->season.Label()).Text(entry.season->command).Text("").Text("");
    } else {
      // An entry without a season is taken to have a match, which is dereferenced unchecked; a new
      // kind of record has to set one of the two.
      const Meeting& m = *entry.match;
      row.Text(m.season.Label()).Text(m.league ? m.command : m.competition).Text(DateText(m.date));
      row.Text(entry.lastMatch ? DateText(entry.lastMatch->date) : "");
    }
    // Teams, score and crowd belong to one match, so a run, which has a lastMatch, leaves them
    // empty just as a season does.
    if (entry.match && !entry.lastMatch) {
      const Meeting& m = *entry.match;
      row.Text(m.home).Text(m.away).Number(m.homeGoals).Number(m.awayGoals).Number(m.attendance);
    } else {
      row.Text("").Text("").Text("").Text("").Text("");
    }
    row.WriteTo(ctx.out);
  }
  return kExitOk;
}

const bool kRegistered[] = {
    RegisterExportCommand({"club-history", "CLUB", 1, 1, RunClubHistory}),
    RegisterExportCommand({"h2h", "CLUB CLUB", 2, 2, RunHeadToHead}),
    RegisterExportCommand({"all-time", "LEAGUE", 1, 1, RunAllTime}),
    RegisterExportCommand({"records", "", 0, 0, RunRecords}),
};

}  // namespace
