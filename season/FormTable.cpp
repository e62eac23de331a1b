// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/FormTable.h"

#include "season/ClubResult.h"
#include "season/Standings.h"
#include "season/TableScope.h"

// Builds a ranked table from each club's latest matches only. FormTable takes the tail of every
// club's dated list, counts it into a fresh row and ranks the rows; FormMarks then turns a row's
// matches into result marks.
bool IsFormLength(int matches) { return matches >= kShortestForm && matches <= kLongestForm; }

std::vector<FormRow> FormTable(const CSeasonData& store, int scope, int length) {
  if (!IsFormLength(length)) return {};
  const ScopeMatches matches = MatchesOf(store, scope);
  const std::vector<std::vector<const MatchRecord*>> byClub = ClubMatchesByDate(matches);
  std::vector<StandingRow> rows(matches.clubs.size());
  std::vector<std::vector<MatchRecord>> lasts(rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    rows[k].name = matches.clubs[k].name;
    const auto& played = byClub[k];
    // With 12 matches played and a length of 5, counting starts at index 7; a club with fewer
    // matches than the length uses them all.
    const std::size_t first = played.size() > static_cast<std::size_t>(length)
                                  ? played.size() - static_cast<std::size_t>(length)
                                  : 0;
    for (std::size_t n = first; n < played.size(); ++n) {
      const MatchRecord& m = *played[n];
      // Takes the opponent's half of the result and is thrown away, because this match may lie
      // outside the opponent's own last few.
      StandingRow other;
      // Club ids start at 1, row indexes at 0.
      const bool home = m.homeId - 1 == static_cast<int>(k);
      CountResult(m, home ? rows[k] : other, home ? other : rows[k], matches.rules.points);
      lasts[k].push_back(m);
    }
  }
  const RankedTable table = RankTable(std::move(rows), matches.rules.order);
  std::vector<FormRow> form;
  // k indexes both the ranked table's rows and `lasts`, so this relies on RankTable leaving the
  // rows in club order and giving the ranking in bestFirst alone.
  for (int k : table.bestFirst) form.push_back({table.rows[k], std::move(lasts[k])});
  return form;
}

std::string FormMarks(const FormRow& row) {
  std::string marks;
  for (const MatchRecord& m : row.matches) marks += ResultMark(ResultFor(m, row.table.name));
  return marks;
}
