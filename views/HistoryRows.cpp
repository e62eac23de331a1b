// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/HistoryRows.h"

#include <cstdio>

#include "history/AllTimeTable.h"
#include "history/ClubHistory.h"
#include "history/LeagueRecords.h"
#include "text/Thousands.h"
#include "text/Utf8.h"
#include "views/HistoryTitles.h"
#include "views/RecordText.h"
#include "views/RowSort.h"

namespace {

// Turns the results of the history queries into sortable list tables. Each constructor builds rows
// of three parts: the cells shown, a sort key for each column and the link the row opens; SetRows
// then stores them and fills the list. Sorting never moves the stored rows: it works out a new
// order of row indexes, and both the shown cells and LinkOf go through that order, so a click
// after a sort still reaches the right row. Cells and keys must stay in step with the column list,
// since sorting picks the key by column number.
std::string Number(int64_t value) { return std::to_string(value); }

// The zero-padded fields, as in 2010/03/06, make dates compared as text fall in calendar order,
// which the sort by date of the records table uses. Ten characters and the terminator fit the
// buffer.
std::string DateText(const LocalDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
  return text;
}

// "2-1", "1V-0", "2-2(PK4-3)".
std::string ScoreText(const Meeting& m) {
  // The V goes to the side ahead after extra time, so a 1-2 becomes "1-2V"; a level score gets no
  // V on either side.
  const bool homeV = m.extraTime && m.homeGoals > m.awayGoals;
  const bool awayV = m.extraTime && m.awayGoals > m.homeGoals;
  std::string text =
      Number(m.homeGoals) + (homeV ? "V" : "") + "-" + Number(m.awayGoals) + (awayV ? "V" : "");
  // Penalties of 0 and 0 mean that there was no shoot-out, and nothing is appended.
  if (m.homePenalties + m.awayPenalties > 0)
    text += "(PK" + Number(m.homePenalties) + "-" + Number(m.awayPenalties) + ")";
  return text;
}

// The match a league meeting opens in its season's match details; none for a cup's.
HistoryLink LinkToMatch(const Meeting& m) {
  HistoryLink link;
  link.season = m.season;
  // A cup meeting leaves `comp` at -1 and `title` empty, so IsMatch() is false and the row opens
  // nothing.
  if (m.league) {
    link.comp = m.comp;
    link.roundNo = m.roundNo;
    link.homeTeam = m.homeName;
  }
  return link;
}

// `comp` stays at -1, which marks the link as one to a window and not to a match. The title must
// be UTF-8.
HistoryLink TitleLink(std::string title) {
  HistoryLink link;
  link.title = std::move(title);
  return link;
}

std::string TextKey(const std::string& text) { return MakeSortKey(text, ""); }

}  // namespace

// The constructors call this once their rows are complete. The order in which they built them is
// the one that a click on the first column brings back.
void CHistoryTable::SetRows(std::vector<Row> rows) {
  m_rows = std::move(rows);
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  Fill();
}

// Line `r` of the list shows stored row `m_order[r]`, so the order must hold the index of each
// stored row exactly once.
void CHistoryTable::Fill() {
  ResetRows(static_cast<int>(m_rows.size()));
  for (int r = 0; r < static_cast<int>(m_order.size()); ++r) {
    const Row& row = m_rows[m_order[r]];
    for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) SetCell(r, c, row.cells[c]);
  }
}

// Starts again from the built order and then sorts it by the column's keys. Three clicks on column
// 4 give ascending, descending and ascending; after a click on another column, 4 starts ascending
// again because `m_sorted` no longer matches. Column 0, or one outside the list, skips the sort
// and leaves the built order.
void CHistoryTable::SortByColumn(int column) {
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  if (column > 0 && column < ColumnCount()) {
    m_reversed = column == m_sorted && !m_reversed;
    std::vector<std::string> keys;
    // A row with fewer keys than columns adds an empty one, so `keys` keeps one entry for each
    // stored row and its positions match the indexes in `m_order`.
    for (const Row& row : m_rows)
      keys.push_back(column < static_cast<int>(row.keys.size()) ? row.keys[column] : "");
    SortRowOrder(keys, m_order,
                 m_reversed ? SortDirection::kDescending : SortDirection::kAscending);
  }
  // Set only now, because the test for a repeated click above needs the column of the click
  // before.
  m_sorted = column;
  Fill();
}

// A row outside the list, such as the -1 of an invalid index, gives a link that opens nothing.
HistoryLink CHistoryTable::LinkOf(int row) const {
  if (row < 0 || row >= static_cast<int>(m_order.size())) return {};
  return m_rows[m_order[row]].link;
}

// The result is UTF-8, unlike the cells, because it serves as the title of a window link.
std::string SeasonTableTitle(const ClubSeason& season) {
  return season.season.Label() + season.table + (season.yearTable ? "年間順位表" : "順位表");
}

// Only the literals need Sjis(): digits are the same bytes in Shift-JIS, so the parts can be
// joined directly.
std::string MeetingTotalsText(const MeetingTotals& t) {
  return Number(t.wins) + Sjis("勝") + Number(t.draws) + Sjis("分") + Number(t.losses) +
         Sjis("敗 得点") + Number(t.goalsFor) + Sjis(" 失点") + Number(t.goalsAgainst);
}

// Makes one row for each season that ClubSeasonsOf returns, in its order. The fifteen cells and
// fifteen keys follow the column list position by position, so a new column needs an entry at the
// same place in all three.
CClubHistoryTable::CClubHistoryTable(const CLeagueHistory& history, const std::string& club)
    : CHistoryTable({{"年度", 8},
                     {"名称", 8},
                     {"リーグ", 11},
                     {"順位", 6, CellAlign::kRight},
                     {"勝点", 5, CellAlign::kRight},
                     {"試合", 5, CellAlign::kRight},
                     {"勝", 4, CellAlign::kRight},
                     {"分", 4, CellAlign::kRight},
                     {"敗", 4, CellAlign::kRight},
                     {"得点", 5, CellAlign::kRight},
                     {"失点", 5, CellAlign::kRight},
                     {"得失差", 6, CellAlign::kRight},
                     {"平均観客", 9, CellAlign::kRight},
                     {"成績", 10},
                     {"カップ戦", 40}}) {
  std::vector<Row> rows;
  for (const ClubSeason* s : ClubSeasonsOf(history, club)) {
    const StandingRow& r = s->row;
    const int64_t gd = r.GoalDifference();
    Row row;
    // The place is shown with the number of clubs, as in "3/18", but its key is the place alone.
    // Points stay blank for a season without them. Wins, draws and losses are asked of the season,
    // not of its table row.
    row.cells = {s->season.Label(),
                 r.name,
                 s->table,
                 Number(r.rank) + "/" + Number(s->clubs),
                 s->points ? Number(r.points) : std::string(),
                 Number(r.played),
                 Number(s->Wins()),
                 Number(s->Draws()),
                 Number(s->Losses()),
                 Number(r.goalsFor),
                 Number(r.goalsAgainst),
                 Number(gd),
                 FormatThousands(s->averageCrowd),
                 Sjis(OutcomeText(*s)),
                 CupResultsText(*s)};
    // Leagues sort J1 first, then each table by its place.
    row.keys = {"",
                TextKey(r.name),
                TextKey(s->league + NumberKey(r.rank)),
                NumberKey(r.rank),
                NumberKey(r.points),
                NumberKey(r.played),
                NumberKey(s->Wins()),
                NumberKey(s->Draws()),
                NumberKey(s->Losses()),
                NumberKey(r.goalsFor),
                NumberKey(r.goalsAgainst),
                WideNumberKey(gd),
                WideNumberKey(s->averageCrowd),
                TextKey(row.cells[13]),
                TextKey(row.cells[14])};
    row.link = TitleLink(SeasonTableTitle(*s));
    rows.push_back(std::move(row));
  }
  SetRows(std::move(rows));
}

CHeadToHeadTable::CHeadToHeadTable(const CLeagueHistory& history, const std::string& club,
                                   const std::string& other)
    : CHistoryTable({{"日付", 11},
                     {"年度", 8},
                     {"大会", 14},
                     {"節・回戦", 16},
                     {"ホーム", 8},
                     {"スコア", 11, CellAlign::kCenter},
                     {"アウェイ", 8},
                     {"結果", 4, CellAlign::kCenter},
                     {"観客", 8, CellAlign::kRight},
                     {"会場", 10}}) {
  const HeadToHead h2h = MeetingsOf(history, club, other);
  std::vector<Row> rows;
  for (const Meeting* m : h2h.meetings) {
    // The result is seen from `club`, whichever side it played on: above 0 shows as ○, below 0 as
    // ● and 0 as △.
    const int outcome = OutcomeFor(*m, club);
    Row row;
    row.cells = {DateText(m->date),
                 m->season.Label(),
                 m->competition,
                 m->league ? Sjis("第") + Number(m->roundNo) + Sjis("節") : m->stage,
                 m->home,
                 ScoreText(*m),
                 m->away,
                 Sjis(outcome > 0   ? "○"
                      : outcome < 0 ? "●"
                                    : "△"),
                 FormatThousands(m->attendance),
                 m->stadium};
    // The score sorts by the home side's goal difference, so 3-1 counts as 2 and ranks level with
    // 2-0; shoot-out goals play no part. The first key is empty because a click on the first
    // column restores the order without reading keys.
    row.keys = {"",
                TextKey(m->season.Label()),
                TextKey(m->competition),
                TextKey(row.cells[3]),
                TextKey(m->home),
                NumberKey(m->homeGoals - m->awayGoals),
                TextKey(m->away),
                NumberKey(outcome),
                NumberKey(m->attendance),
                TextKey(m->stadium)};
    row.link = LinkToMatch(*m);
    rows.push_back(std::move(row));
  }
  SetRows(std::move(rows));
  // Each call appends one line, so the order of the calls below is the order of the lines in the
  // summary.
  const auto line = [&](const char* utf8, const MeetingTotals& t) {
    m_summary.push_back(Sjis(utf8) + Number(t.played) + Sjis("試合 ") + MeetingTotalsText(t));
  };
  line("通算: ", h2h.all);
  line("ホーム: ", h2h.home);
  line("アウェイ: ", h2h.away);
  for (const auto& [league, totals] : h2h.byLeague) {
    // An empty league name stands for the cup meetings. The joined string is a temporary that
    // lives until this call returns, which is long enough for `line` to read it.
    line(league.empty() ? "カップ戦: " : (league + ": ").c_str(), totals);
  }
}

// `league` only selects the rows: it is passed to AllTimeTable and appears in no cell.
CAllTimeTable::CAllTimeTable(const CLeagueHistory& history, const std::string& league)
    : CHistoryTable({{"順位", 5, CellAlign::kRight},
                     {"クラブ", 8},
                     {"年数", 5, CellAlign::kRight},
                     {"試合", 6, CellAlign::kRight},
                     {"勝", 5, CellAlign::kRight},
                     {"分", 5, CellAlign::kRight},
                     {"敗", 5, CellAlign::kRight},
                     {"勝点", 6, CellAlign::kRight},
                     {"得点", 6, CellAlign::kRight},
                     {"失点", 6, CellAlign::kRight},
                     {"得失差", 6, CellAlign::kRight}}) {
  std::vector<Row> rows;
  for (const AllTimeRow& a : AllTimeTable(history, league)) {
    const StandingRow& t = a.total;
    const int64_t wins = t.Wins(), draws = t.Draws(), losses = t.Losses();
    const int64_t gd = t.GoalDifference();
    Row row;
    row.cells = {Number(t.rank),         t.name,           Number(a.seasons),
                 Number(t.played),       Number(wins),     Number(draws),
                 Number(losses),         Number(t.points), Number(t.goalsFor),
                 Number(t.goalsAgainst), Number(gd)};
    row.keys = {"",
                TextKey(t.name),
                NumberKey(a.seasons),
                NumberKey(t.played),
                WideNumberKey(wins),
                WideNumberKey(draws),
                WideNumberKey(losses),
                NumberKey(t.points),
                NumberKey(t.goalsFor),
                NumberKey(t.goalsAgainst),
                WideNumberKey(gd)};
    // The name is Shift-JIS and a link title is UTF-8, so it is converted before it goes into the
    // title.
    row.link = TitleLink(ClubHistoryTitle(Cp932ToUtf8(t.name)));
    rows.push_back(std::move(row));
  }
  SetRows(std::move(rows));
}

// An entry concerns a season, one match or a run of matches, told apart by the pointers that are
// set: `season`, `match`, or `match` with `lastMatch`. An entry without a season must have a
// match, because its season, competition and link are then read from it.
CRecordsTable::CRecordsTable(const CLeagueHistory& history)
    : CHistoryTable({{"リーグ", 6},
                     {"記録", 16},
                     {"順位", 5, CellAlign::kRight},
                     {"記録値", 8, CellAlign::kRight},
                     {"クラブ", 8},
                     {"年度", 8},
                     {"大会", 6},
                     {"日付", 23},
                     {"対戦", 30}}) {
  std::vector<Row> rows;
  for (const RecordEntry& e : LeagueRecords(history)) {
    Row row;
    const bool run = e.lastMatch != nullptr;
    // Only the two crowd records are shown with thousands separators; the sort key takes the plain
    // value for either form.
    const bool crowd = e.kind == RecordKind::kHighestCrowd || e.kind == RecordKind::kLowestCrowd;
    std::string date;
    std::string match;
    // A run shows a span such as 2010/03/06-2010/05/01 and leaves the match text empty; a single
    // match shows its date, both sides and the score.
    if (e.match) {
      date = DateText(e.match->date) + (run ? "-" + DateText(e.lastMatch->date) : "");
      if (!run) match = e.match->home + " " + ScoreText(*e.match) + " " + e.match->away;
    }
    const SeasonKey season = e.season ? e.season->season : e.match->season;
    row.cells = {e.league,
                 Sjis(RecordKindLabel(e.kind)),
                 Number(e.rank),
                 crowd ? FormatThousands(e.value) : Number(e.value),
                 e.club,
                 season.Label(),
                 e.season ? e.season->table : e.match->competition,
                 date,
                 match};
    // The kind sorts by its enum value and not by its label, so a sort on that column follows the
    // order of RecordKind.
    row.keys = {"",
                NumberKey(static_cast<int>(e.kind)),
                NumberKey(e.rank),
                WideNumberKey(e.value),
                TextKey(e.club),
                TextKey(season.Label()),
                TextKey(row.cells[6]),
                TextKey(date),
                TextKey(match)};
    // Without a season the link goes to `match`, which for a run is the one its span starts with.
    row.link = e.season ? TitleLink(SeasonTableTitle(*e.season)) : LinkToMatch(*e.match);
    rows.push_back(std::move(row));
  }
  SetRows(std::move(rows));
}
