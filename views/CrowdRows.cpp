// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/CrowdRows.h"

#include "text/RoundText.h"
#include "text/Thousands.h"
#include "views/CellText.h"
#include "views/RecordText.h"
#include "views/RowSort.h"

namespace {

// Lays out home attendance as list rows: the clubs first, in the order held by m_order, then the
// competition totals. The enumerators are the column numbers used for headings, cells and sorting,
// so their order must match CrowdColumns. Sorting never moves the club data; it rebuilds m_order
// and writes the cells again, which is why anything that starts from a row number has to go
// through m_order to find its club.
enum Column {
  kDivision,
  kName,
  kMatches,
  kTotal,
  kAverage,
  kHighest,
  kHighestMatch,
  kLowest,
  kLowestMatch
};

const std::vector<ListColumn>& CrowdColumns() {
  static const std::vector<ListColumn> columns = {{"区分", 6},
                                                  {"チーム名", 10},
                                                  {"試合数", 6, CellAlign::kRight},
                                                  {"総観客数", 10, CellAlign::kRight},
                                                  {"平均", 8, CellAlign::kRight},
                                                  {"最多", 8, CellAlign::kRight},
                                                  {"最多の試合", 24},
                                                  {"最少", 8, CellAlign::kRight},
                                                  {"最少の試合", 24}};
  return columns;
}

// "J1 2nd 第5節 08/18 浦和".
std::string CompName(const SeasonCrowds& crowds, int comp) {
  // An index outside the name list gives an empty name instead of reading past the end.
  return comp >= 0 && comp < static_cast<int>(crowds.compNames.size()) ? crowds.compNames[comp]
                                                                       : std::string();
}

std::string MatchText(const SeasonCrowds& crowds, const CrowdMatch& m) {
  // A negative competition marks a club without such a match; FillRows blanks the attendance cell
  // by the same test.
  if (m.comp < 0) return " ";
  return CompName(crowds, m.comp) + " " + RoundText(m.match.roundNo) + " " +
         MonthDayText(m.match.month, m.match.day) + " " + m.match.awayTeam;
}

// "J1 1st", or "J1 年間" for the sum of a year table's stages.
std::string TotalsName(const SeasonCrowds& crowds, const CrowdTotals& totals) {
  // Needs at least one competition in the totals, since front() of an empty list is undefined.
  // With several, the first name is cut at its space: "J1 1st" gives "J1", then "J1 年間". A name
  // without a space is kept whole.
  const std::string name = CompName(crowds, totals.comps.front());
  if (totals.comps.size() == 1) return name;
  return name.substr(0, name.find(' ')) + Sjis(" 年間");
}

}  // namespace

CCrowdTable::CCrowdTable(SeasonCrowds crowds)
    : CListTable(CrowdColumns()), m_crowds(std::move(crowds)) {
  // The order must exist before FillRows reads it, and the rows before cells are set.
  m_order = IdentityOrder(ClubCount());
  ResetRows(ClubCount() + static_cast<int>(m_crowds.totals.size()));
  FillRows();
}

void CCrowdTable::FillRows() {
  for (int i = 0; i < ClubCount(); ++i) {
    const ClubCrowds& c = m_crowds.clubs[m_order[i]];
    SetCell(i, kDivision, c.league);
    SetCell(i, kName, c.name);
    SetCell(i, kMatches, PaddedNumber(c.homeMatches, 3));
    SetCell(i, kTotal, FormatThousands(c.total));
    SetCell(i, kAverage, FormatThousands(c.average));
    SetCell(i, kHighest, c.highest.comp < 0 ? " " : FormatThousands(c.highest.match.attendance));
    SetCell(i, kHighestMatch, MatchText(m_crowds, c.highest));
    SetCell(i, kLowest, c.lowest.comp < 0 ? " " : FormatThousands(c.lowest.match.attendance));
    SetCell(i, kLowestMatch, MatchText(m_crowds, c.lowest));
  }
  for (std::size_t k = 0; k < m_crowds.totals.size(); ++k) {
    // Totals follow the clubs directly: with 28 clubs the first total is row 28. They bypass
    // m_order, so sorting cannot move them, and their highest and lowest columns are not written.
    const int i = ClubCount() + static_cast<int>(k);
    const CrowdTotals& t = m_crowds.totals[k];
    SetCell(i, kDivision, Sjis("合計"));
    SetCell(i, kName, TotalsName(m_crowds, t));
    SetCell(i, kMatches, PaddedNumber(t.matches, 3));
    SetCell(i, kTotal, FormatThousands(t.total));
    SetCell(i, kAverage, FormatThousands(t.average));
  }
}

// Figures sort high to low, the name and division by text; any other column brings
// back J1 then J2 in team-file order. The totals stay at the foot.
void CCrowdTable::SortByColumn(int column) {
  // Each click starts again from the team-file order, so an earlier sort has no influence on the
  // next.
  m_order = IdentityOrder(ClubCount());
  // The range test relies on the enumerators from kDivision to kHighest being consecutive; kLowest
  // is tested apart because the unsorted kHighestMatch lies between.
  if ((column >= kDivision && column <= kHighest) || column == kLowest) {
    std::vector<std::string> keys(ClubCount());
    for (int k = 0; k < ClubCount(); ++k) {
      const ClubCrowds& c = m_crowds.clubs[k];
      switch (column) {
        case kDivision:
          // Sorts by the division's number, not by the league text the cell shows.
          keys[k] = ZeroPadded(c.division, 4);
          break;
        case kName:
          keys[k] = MakeSortKey(c.name, "");
          break;
        case kMatches:
          // Keys are compared as text, so figures are padded to equal width: 9 and 12 become
          // "0009" and "0012". Without the zeros "9" would rank above "12".
          keys[k] = ZeroPadded(c.homeMatches, 4);
          break;
        case kTotal:
          keys[k] = ZeroPadded(c.total, 12);
          break;
        case kAverage:
          keys[k] = ZeroPadded(c.average, 12);
          break;
        case kHighest:
          keys[k] = ZeroPadded(c.highest.match.attendance, 12);
          break;
        // Given the test above, only kLowest gets here.
        default:
          keys[k] = ZeroPadded(c.lowest.match.attendance, 12);
          break;
      }
    }
    const bool text = column == kDivision || column == kName;
    SortRowOrder(keys, m_order, text ? SortDirection::kAscending : SortDirection::kDescending);
  }
  FillRows();
}

CellLinks CCrowdTable::LinksAt(int row, int) const {
  // Rows from ClubCount() on are totals, which have no club to link to.
  if (row < 0 || row >= ClubCount()) return {};
  return {m_crowds.clubs[m_order[row]].name, {}};
}
