// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/CupRows.h"

#include "text/Thousands.h"
#include "views/CellText.h"
#include "views/RecordText.h"
#include "views/RowSort.h"

namespace {

// Shows cup matches one per row, with the tie's aggregate beside a match that has an outcome. The
// constructor works out the ties once from all rows, and FillRows then writes the cells in the
// order held by m_order. Rows and ties stay in file order and share one index, so sorting changes
// m_order alone. The enumerators are column numbers and must follow the order of CupColumns.
enum Column {
  kCompetition,
  kStage,
  kDate,
  kWeekday,
  kKickOff,
  kHome,
  kScore,
  kAway,
  kStadium,
  kCrowd,
  kTie
};

const std::vector<ListColumn>& CupColumns() {
  static const std::vector<ListColumn> columns = {
      {"大会", 20},
      {"回戦", 26},  // the longest stage of the records: "グループステージＡグループ 第１節第１日"
      {"日付", 6},
      {"曜", 3},
      {"キックオフ", 9},
      {"ホーム", 8},
      {"スコア", 11, CellAlign::kCenter},
      {"アウエイ", 8},
      {"スタジアム", 10},
      {"観客数", 8, CellAlign::kRight},
      {"2戦合計", 22}};  // "3-3 川崎Ｆ (アウェイゴール)"
  return columns;
}

// The aggregate of the tie a second leg closes and who went through.
std::string TieText(const TieOutcome& tie) {
  // Without a winner the text is just the goals, such as "3-3". With one, the name follows and
  // then the reason, if away goals or penalties decided it: "3-3 川崎Ｆ (アウェイゴール)".
  std::string text = CellPrintf("%lld-%lld", static_cast<long long>(tie.homeGoals),
                                static_cast<long long>(tie.awayGoals));
  if (tie.winner.empty()) return text;
  text += " " + tie.winner;
  if (tie.byAwayGoals) text += Sjis(" (アウェイゴール)");
  if (tie.byPenalties) text += Sjis(" (PK)");
  return text;
}

}  // namespace

CCupTable::CCupTable(std::vector<CupRow> rows) : CListTable(CupColumns()), m_rows(std::move(rows)) {
  std::vector<CupMatch> matches;
  std::vector<bool> played;
  for (const CupRow& row : m_rows) {
    matches.push_back(row.match);
    played.push_back(row.played);
  }
  // CupTies takes two parallel lists, a match and whether it was played, and the result is read
  // with the same indexes as m_rows.
  m_ties = CupTies(matches, played);
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  ResetRows(static_cast<int>(m_rows.size()));
  FillRows();
}

void CCupTable::FillRows() {
  for (int i = 0; i < RowCount(); ++i) {
    const CupRow& row = m_rows[m_order[i]];
    const CupMatch& m = row.match;
    SetCell(i, kCompetition, m.competition);
    SetCell(i, kStage, m.stage);
    SetCell(i, kDate, MonthDayText(m.month, m.day));
    SetCell(i, kWeekday, m.weekday);
    SetCell(i, kKickOff, ZeroPadded(m.hour, 2) + ":" + ZeroPadded(m.minute, 2));
    SetCell(i, kHome, m.homeTeam);
    SetCell(i, kAway, m.awayTeam);
    SetCell(i, kStadium, m.stadium);
    SetCell(i, kScore, row.played ? CupScore(m) : " ");
    SetCell(i, kCrowd, row.played ? FormatThousands(m.attendance) : " ");
    // Looked up by the row's place in the file, not by the displayed row; using i would put
    // aggregates beside the wrong matches after a sort.
    const std::optional<TieOutcome>& tie = m_ties[m_order[i]];
    SetCell(i, kTie, tie ? TieText(*tie) : " ");
  }
}

// The clubs and the stadium sort by name (then date); any other column brings back
// the file order.
void CCupTable::SortByColumn(int column) {
  // Starting from file order also serves the columns that have no sort of their own.
  m_order = IdentityOrder(static_cast<int>(m_rows.size()));
  if (column == kHome || column == kAway || column == kStadium) {
    std::vector<std::string> keys(m_rows.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const CupMatch& m = m_rows[i].match;
      const std::string& text = column == kHome   ? m.homeTeam
                                : column == kAway ? m.awayTeam
                                                  : m.stadium;
      // The date as second part of the key puts one club's matches in calendar order: 04/11 before
      // 08/18.
      keys[i] = MakeSortKey(text, MonthDayText(m.month, m.day));
    }
    SortRowOrder(keys, m_order, SortDirection::kAscending);
  }
  FillRows();
}
