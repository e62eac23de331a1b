// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/SeasonOverview.h"

#include <algorithm>
#include <tuple>

#include "season/AnnualTable.h"
#include "season/Crowds.h"
#include "season/CupTies.h"
#include "season/PointsRace.h"
#include "season/SeasonData.h"
#include "season/TableScope.h"
#include "season/ZoneMarks.h"
#include "text/Thousands.h"
#include "text/Utf8.h"

namespace {

// Turns a season's store into lines of text that each point to a view. It first builds one table
// per competition, with a league's year table put ahead of its first stage, then writes the zone
// lines of each table, puts a groups' champion in front, and adds the cup winners. The top crowd
// and the most points follow only when records are asked for. One counting date is handed through
// every step, so all lines speak of the same day. The store's texts are Shift-JIS and the literals
// here UTF-8, so Japanese literals go through S before they are joined or compared.
std::string S(std::string_view utf8) { return Utf8ToCp932(utf8); }

// The cups whose winner the overview names (UTF-8 block names).
constexpr const char* kCups[] = {"チャンピオンシップ", "ゼロックススーパーカップ", "ＹＮＣ",
                                 "天皇杯", "サントリーカップ"};

// rows and zones run in parallel: entry k of both belongs to the club at place k + 1. name is the
// text shown, while code is what the description's outcomes are matched by.
struct Table {
  int scope = 0;
  std::string name;
  OverviewLine link;                         // view and competition
  std::vector<StandingRow> rows;             // best first
  std::vector<std::vector<ZoneKind>> zones;  // row for row
  std::string code;                          // the description's code of the table
};

// scope is either kScopeYear or an index into the season's competitions, so competitions[scope]
// may be read only when it is not the year table. The year table has no competition of its own and
// gets the fixed name and code "J1" and comp -1.
Table TableOf(const CSeasonData& store, int scope, const CountingDate& date) {
  const SeasonDescription& season = store.GetSeason();
  const ScopeMatches matches = MatchesOf(store, scope, date);
  const RaceState now = RaceStateAfter(matches, matches.rounds);
  const std::vector<std::vector<ZoneKind>> zones = ClubZones(store, scope, matches);
  Table table;
  table.scope = scope;
  const bool year = scope == kScopeYear;
  table.name = year ? "J1" : season.competitions[scope].display;
  table.code = year ? "J1" : season.competitions[scope].code;
  table.link.view = year ? OverviewView::kYearTable : OverviewView::kStandings;
  table.link.comp = year ? -1 : scope;
  // bestFirst holds row numbers, and zones is indexed by the same numbers. Taking both with one k
  // keeps them aligned: with {2, 0, 1}, row 2 and its zones both come first.
  for (int k : now.table.bestFirst) {
    table.rows.push_back(now.table.rows[k]);
    table.zones.push_back(zones[k]);
  }
  return table;
}

// Starts from a copy of the table's link, so view and comp are already right and only the texts
// are filled in.
OverviewLine Line(const Table& table, std::string item, std::string club, std::string detail) {
  OverviewLine line = table.link;
  line.item = std::move(item);
  line.scope = table.name;
  line.club = std::move(club);
  line.detail = std::move(detail);
  return line;
}

std::string PlaceText(int place) { return std::to_string(place) + S("位"); }

// Whether the play-off `via` was over by the counting date: its cup block's last match
// was reached, or, where the cup file has no such block, the season's last day.
bool PlayOffOver(const CSeasonData& store, const std::string& via, const CountingDate& date) {
  bool found = false;
  // Stays true only while each match of the block is reached, so the order of the matches in the
  // cup file does not matter.
  bool over = true;
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    const CupMatch match = store.GetCupMatch(k);
    if (match.competition != via) continue;
    found = true;
    over = over && date.Reached(match.month, match.day);
  }
  // The fallback compares year, then month, then day; on the last day itself the play-off already
  // counts as over.
  const LocalDate& last = store.GetSeason().lastDay;
  return found ? over
               : std::tie(date.today.year, date.today.month, date.today.day) >=
                     std::tie(last.year, last.month, last.day);
}

// A fate other than promoted or relegated reads as having stayed.
std::string FateText(ClubFate fate) {
  return S(fate == ClubFate::kPromoted ? "昇格" : fate == ClubFate::kRelegated ? "降格" : "残留");
}

// The kinds form the outer loop, so lines are grouped by kind and run from best to worst place
// within it. A club with two marks gets two lines.
void AddZones(const CSeasonData& store, const Table& table, const CountingDate& date,
              std::vector<OverviewLine>& lines) {
  // True for a stage that feeds a year table, which ZoneMarkLabel needs to know to name the mark.
  const bool stage =
      table.scope != kScopeYear && !store.GetSeason().competitions[table.scope].yearTable.empty();
  for (ZoneKind kind : {ZoneKind::kChampion, ZoneKind::kPromoted, ZoneKind::kPlayoff,
                        ZoneKind::kReplacement, ZoneKind::kRelegated}) {
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
      if (std::ranges::find(table.zones[k], kind) == table.zones[k].end()) continue;
      const StandingRow& row = table.rows[k];
      // The place is the position in the list, not row.rank, so two clubs tied on rank still get
      // successive places here.
      const int place = static_cast<int>(k) + 1;
      // A champion with points shows them ("勝点63"); other marks, and a champion still on 0 points,
      // show the place ("16位").
      std::string detail = kind == ZoneKind::kChampion && row.points != 0
                               ? S("勝点") + std::to_string(row.points)
                               : PlaceText(place);
      // The result of a play-off is added only once that play-off is over, giving "16位 残留 (...)";
      // before that the line ends at the place. Outcomes that name no play-off add nothing here.
      for (const ClubOutcome& outcome : store.GetSeason().outcomes) {
        if (outcome.code != table.code || outcome.club != row.name || outcome.via.empty()) continue;
        if (PlayOffOver(store, outcome.via, date)) {
          detail += " " + FateText(outcome.fate) + " (" + outcome.via + ")";
        }
      }
      lines.push_back(Line(table, S(ZoneMarkLabel(kind, stage)), row.name, detail));
    }
  }
  // Notes are gathered outside the zone loop, so a club without any zone mark still gets its line.
  // The place comes from the outcome itself, not from the computed rows.
  for (const ClubOutcome& outcome : store.GetSeason().outcomes) {
    if (outcome.code == table.code && !outcome.note.empty()) {
      lines.push_back(
          Line(table, S("事情"), outcome.club,
               PlaceText(outcome.place) + " " + FateText(outcome.fate) + ": " + outcome.note));
    }
  }
}

void AddYearTable(const CSeasonData& store, const Table& table, const CountingDate& date,
                  std::vector<OverviewLine>& lines) {
  const std::vector<AnnualRow> annual = AnnualStandings(store, date);
  // marks is a set of bits. The champion is found by its bit and not by rank, which is why the
  // line also states the club's place in the year.
  for (const AnnualRow& row : annual) {
    if (row.marks & kChampion) {
      lines.push_back(
          Line(table, S("年間王者"), row.total.name, PlaceText(row.total.rank) + S(" (年間順位)")));
    }
  }
  AddZones(store, table, date, lines);
}

void AddMostPoints(const Table& table, std::vector<OverviewLine>& lines) {
  if (table.rows.empty() || table.rows.front().points == 0) return;
  // The first row need not have the most points, as a table's order may put something else first.
  // Among equal totals max_element returns the first, so the better placed club is named.
  const auto most = std::ranges::max_element(table.rows, {}, &StandingRow::points);
  lines.push_back(Line(table, S("最多勝点"), most->name, S("勝点") + std::to_string(most->points)));
}

// The winner of each cup: the tie its last match closes, else that match.
void AddCups(const CSeasonData& store, const CountingDate& date, std::vector<OverviewLine>& lines) {
  // matches and played share their indexes, and ties is read by the same index below.
  std::vector<CupMatch> matches;
  std::vector<bool> played;
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    matches.push_back(store.GetCupMatch(k));
    played.push_back(date.Reached(matches.back().month, matches.back().day));
  }
  const std::vector<std::optional<TieOutcome>> ties = CupTies(matches, played);
  for (const char* cup : kCups) {
    const std::string name = S(cup);
    // matches.size() stands for "no match of this cup". Otherwise the last match listed under the
    // cup's name is taken as its final, so the order of the cup file matters.
    std::size_t last = matches.size();
    for (std::size_t k = 0; k < matches.size(); ++k) {
      if (matches[k].competition == name) last = k;
    }
    if (last == matches.size() || !played[last]) continue;
    const CupMatch& final = matches[last];
    // When the last match closes no tie, it is decided alone as a tie of one match. An empty
    // winner means undecided, and the cup gets no line.
    const TieOutcome tie = ties[last] ? *ties[last] : DecideTie({final});
    if (tie.winner.empty()) continue;
    // The goals are those of the tie, but the shoot-out score is read from the last match, as in
    // "A 1-1 B (PK4-2)".
    std::string score = final.homeTeam + " " + std::to_string(tie.homeGoals) + "-" +
                        std::to_string(tie.awayGoals) + " " + final.awayTeam;
    if (tie.byPenalties) {
      score += " (PK" + std::to_string(final.homePenalties) + "-" +
               std::to_string(final.awayPenalties) + ")";
    }
    if (tie.byAwayGoals) score += S(" (アウェイゴール)");
    OverviewLine line{S("カップ戦優勝"), name, tie.winner, score, OverviewView::kCups, -1};
    lines.push_back(std::move(line));
  }
}

// A league played in groups (2026's J1) crowns the winner of the tie between the
// groups' winners in the placement rounds, once its legs were played.
void AddGroupsChampion(const CSeasonData& store, const std::vector<Table>& tables,
                       const CountingDate& date, std::vector<OverviewLine>& lines) {
  std::vector<std::string> winners;
  const SeasonDescription& season = store.GetSeason();
  for (const Table& table : tables) {
    const CompetitionDescription* comp = season.Competition(table.scope);
    // A group is a J1 competition shown under another name than the league's and feeding no year
    // table; this leaves out both a plain J1 and its stages.
    const bool group =
        comp && comp->league == "J1" && comp->display != comp->league && comp->yearTable.empty();
    if (!group || table.rows.empty()) {
      continue;
    }
    // The placement rounds come after the groups: their legs being played is the
    // groups' end.
    winners.push_back(table.rows.front().name);
  }
  // The deciding tie is looked up as a pairing of two clubs, so it needs exactly two group
  // winners.
  if (winners.size() != 2) return;
  std::vector<CupMatch> legs;
  for (int k = 0; k < store.GetCupMatchCount(); ++k) {
    CupMatch match = store.GetCupMatch(k);
    const bool pairing = (match.homeTeam == winners[0] && match.awayTeam == winners[1]) ||
                         (match.homeTeam == winners[1] && match.awayTeam == winners[0]);
    if (!pairing) continue;
    // One leg still to come ends the search without a line, so a first leg alone never names a
    // champion.
    if (!date.Reached(match.month, match.day)) return;
    legs.push_back(std::move(match));
  }
  const TieOutcome tie = DecideTie(legs);
  if (legs.empty() || tie.winner.empty()) return;
  // Inserted at the front, so the league's champion leads the lines already written for the
  // tables.
  lines.insert(lines.begin(), {S("優勝"), "J1", tie.winner,
                               legs.back().homeTeam + " " + std::to_string(tie.homeGoals) + "-" +
                                   std::to_string(tie.awayGoals) + " " + legs.back().awayTeam,
                               OverviewView::kCups, -1});
}

void AddTopCrowd(const CSeasonData& store, const CountingDate& date,
                 std::vector<OverviewLine>& lines) {
  const SeasonCrowds crowds = CountCrowds(store, date);
  const CrowdMatch* top = nullptr;
  for (const ClubCrowds& club : crowds.clubs) {
    // The strict comparison keeps the first club listed when two crowds are equal. top points into
    // crowds, which must outlive it.
    if (club.homeMatches > 0 && (!top || club.highest.match.attendance > top->match.attendance)) {
      top = &club.highest;
    }
  }
  if (!top || top->match.attendance <= 0 || top->comp < 0) return;
  const SeasonDescription& season = store.GetSeason();
  const MatchRecord& m = top->match;
  lines.push_back({S("最多観客"), season.ShortName(top->comp), m.homeTeam,
                   FormatThousands(m.attendance) + S("人 ") + std::to_string(m.month) + "/" +
                       std::to_string(m.day) + " " + m.homeTeam + " - " + m.awayTeam,
                   OverviewView::kCrowds, -1});
}

std::vector<OverviewLine> Overview(const CSeasonData& store, const CountingDate& date,
                                   bool withRecords) {
  std::vector<OverviewLine> lines;
  const SeasonDescription& season = store.GetSeason();
  std::vector<Table> tables;
  for (int comp = 0; comp < season.CompetitionCount(); ++comp) {
    const CompetitionDescription& c = season.competitions[comp];
    // Each stage names the year table, but only the first stage adds it, so it appears once: with
    // two stages and a J2 the order is year, stage 1, stage 2, J2.
    if (!c.yearTable.empty() && season.StagesOf(c.yearTable).front() == comp) {
      tables.push_back(TableOf(store, kScopeYear, date));
    }
    tables.push_back(TableOf(store, comp, date));
  }
  for (const Table& table : tables) {
    if (table.scope == kScopeYear) {
      AddYearTable(store, table, date, lines);
    } else {
      AddZones(store, table, date, lines);
    }
  }
  AddGroupsChampion(store, tables, date, lines);
  AddCups(store, date, lines);
  if (!withRecords) return lines;
  AddTopCrowd(store, date, lines);
  for (const Table& table : tables) {
    // Stages are skipped because their year table already gives the most points. kScopeYear is
    // tested first, as it must not be used as an index.
    if (table.scope == kScopeYear || season.competitions[table.scope].yearTable.empty()) {
      AddMostPoints(table, lines);
    }
  }
  return lines;
}

}  // namespace

std::vector<OverviewLine> SeasonOverview(const CSeasonData& store) {
  return SeasonOverview(store, store.GetCountingDate());
}

std::vector<OverviewLine> SeasonOverview(const CSeasonData& store, const CountingDate& date) {
  return Overview(store, date, true);
}

std::vector<OverviewLine> SeasonOutcomes(const CSeasonData& store, const CountingDate& date) {
  return Overview(store, date, false);
}
