// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/GridRows.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "text/RoundText.h"
#include "text/Utf8.h"
#include "views/CellText.h"
#include "views/RecordText.h"
#include "views/RowSort.h"

namespace {

// Room for one result a line, "○2V-1" or "●10-0", and for the opponent's name above.
constexpr int kCellChars = 6;

}  // namespace

// Both orders of a pairing share one counter: two matches A-B and one B-A count under the key (A,
// B) and give 3. The maximum starts at 1, so an empty list still yields one line a row.
int MostMeetings(const std::vector<MatchRecord>& matches) {
  std::map<std::pair<std::string, std::string>, int> meetings;
  int most = 1;
  for (const MatchRecord& m : matches) {
    // Without this, two matches whose sides are both still blank would count as a pairing met
    // twice.
    if (m.homeTeam.empty() || m.awayTeam.empty() || m.homeTeam == m.awayTeam) continue;
    // The pair holds references into `m`, which outlives this pass; the map key built from them is
    // a copy.
    const auto pairing = std::minmax(m.homeTeam, m.awayTeam);
    most = std::max(most, ++meetings[{pairing.first, pairing.second}]);
  }
  return most;
}

// The order matters: the GridTitles base exists before MakeColumns fills it, MakeColumns reads
// `input` before it is moved from, and `m_meetings` is built once `m_input` has reached its final
// place, because its keys and pointers refer to the matches held there. `m_input.played` must not
// change afterwards.
CGridTable::CGridTable(GridInput input)
    : GridTitles(), CListTable(MakeColumns(*this, input)), m_input(std::move(input)) {
  if (m_input.clubs.size() > static_cast<std::size_t>(kMaxClubs)) m_input.clubs.resize(kMaxClubs);
  // This becomes the number of lines of a row: 0 gives 1, and 12 gives 8.
  m_input.meetings = std::clamp(m_input.meetings, 1, kMaxMeetings);
  for (const MatchRecord& m : m_input.played) m_meetings[{m.homeTeam, m.awayTeam}].push_back(&m);
  m_order = IdentityOrder(ClubCount());
  ResetRows(ClubCount());
  FillRows();
}

// Runs before the constructor body cuts the club list, so it applies the same limit itself: 45
// clubs give 40 opponent columns.
std::vector<ListColumn> CGridTable::MakeColumns(GridTitles& titles, const GridInput& input) {
  const std::size_t clubs = std::min<std::size_t>(input.clubs.size(), kMaxClubs);
  // All titles are stored before the first c_str() is taken below, since a growing vector moves
  // its strings and would leave such pointers dangling.
  for (std::size_t k = 0; k < clubs; ++k) titles.utf8.push_back(Cp932ToUtf8(input.clubs[k]));
  std::vector<ListColumn> columns = {{"チーム名", 8}};
  for (const std::string& title : titles.utf8) {
    columns.push_back({title.c_str(), kCellChars, CellAlign::kCenter});
  }
  columns.push_back({input.points ? "勝点" : "勝数", 5, CellAlign::kRight});
  columns.push_back({"順位", 5, CellAlign::kRight});
  return columns;
}

// Looks up the pair as given and then swapped, which puts the home matches first. Both arguments
// are club indexes, not shown rows; an index outside the clubs gives an empty list, which LinksAt
// relies on for the two closing columns.
std::vector<const MatchRecord*> CGridTable::Pairing(int club, int opponent) const {
  std::vector<const MatchRecord*> matches;
  if (club < 0 || opponent < 0 || club >= ClubCount() || opponent >= ClubCount()) return matches;
  const std::string_view name = m_input.clubs[club];
  const std::string_view other = m_input.clubs[opponent];
  for (const auto& sides : {std::pair(name, other), std::pair(other, name)}) {
    const auto found = m_meetings.find(sides);
    if (found != m_meetings.end())
      matches.insert(matches.end(), found->second.begin(), found->second.end());
  }
  return matches;
}

// Compares exact names; null means that the club has no row in the stage table, and callers then
// show blanks or sort it last.
const StandingRow* CGridTable::TableRow(const std::string& club) const {
  for (const StandingRow& row : m_input.table) {
    if (row.name == club) return &row;
  }
  return nullptr;
}

// Rewrites the whole grid through `m_order`, so a sort only has to change that order and call this
// again.
void CGridTable::FillRows() {
  const int clubs = ClubCount();
  for (int i = 0; i < clubs; ++i) {
    const int club = m_order[i];
    const std::string& name = m_input.clubs[club];
    SetCell(i, 0, name);
    for (int opponent = 0; opponent < clubs; ++opponent) {
      std::string cell;
      for (const MatchRecord* m : Pairing(club, opponent)) {
        // CellLines splits the cell at these blanks, so the first result must not be preceded by
        // one.
        cell += (cell.empty() ? "" : " ") + ResultCell(ResultFor(*m, name));
      }
      SetCell(i, 1 + opponent, std::move(cell));
    }
    const StandingRow* row = TableRow(name);
    const int64_t figure = !row ? 0 : m_input.points ? row->points : row->Wins();
    SetCell(i, clubs + 1, row ? PaddedNumber(figure, 3) : " ");
    SetCell(i, clubs + 2, row ? PaddedNumber(row->rank, 3) : " ");
  }
}

// The name sorts the rows, points and place order them as the table does; any other
// column brings back the team-file order.
void CGridTable::SortByColumn(int column) {
  const int clubs = ClubCount();
  m_order = IdentityOrder(clubs);
  if (column == 0 || column == clubs + 1 || column == clubs + 2) {
    std::vector<std::string> keys(clubs);
    for (int k = 0; k < clubs; ++k) {
      const StandingRow* row = TableRow(m_input.clubs[k]);
      // A club outside the table takes 999 and so comes after the placed ones.
      const int rank = row ? row->rank : 999;
      keys[k] = column == 0 ? MakeSortKey(m_input.clubs[k], "") : ZeroPadded(rank, 4);
    }
    SortRowOrder(keys, m_order, SortDirection::kAscending);
  }
  FillRows();
}

// `row` is a shown row and is mapped to its club through `m_order`, so links stay right after a
// sort.
CellLinks CGridTable::LinksAt(int row, int column) const {
  if (row < 0 || row >= RowCount()) return {};
  const int club = m_order[row];
  if (column == 0) return {m_input.clubs[club], {}};
  CellLinks links;
  const std::string& name = m_input.clubs[club];
  // "第9節 H △2-2": several results of a cell are told apart by round and side.
  for (const MatchRecord* m : Pairing(club, column - 1)) {
    const std::string label = RoundText(m->roundNo) + " " + (m->homeTeam == name ? "H " : "A ") +
                              ResultCell(ResultFor(*m, name));
    links.matches.push_back({m_input.comp, m->roundNo, m->homeTeam, m->awayTeam, label});
  }
  return links;
}

std::vector<std::string> CGridTable::CellLines(int row, int column) const {
  if (column < 1 || column > ClubCount()) return CListTable::CellLines(row, column);
  // Results hold no blank: the cell's blanks separate them.
  std::vector<std::string> lines;
  const std::string& text = Cell(row, column);
  for (std::size_t from = 0; from < text.size();) {
    // After the last blank find() returns npos, which min turns into the end of the text, so the
    // last result is taken too and the loop ends.
    const std::size_t blank = std::min(text.find(' ', from), text.size());
    if (blank > from) lines.push_back(text.substr(from, blank - from));
    from = blank + 1;
  }
  return lines;
}
