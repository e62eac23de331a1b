// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/Crowds.h"

namespace {

// Adds up home attendance per club and per competition, division by division. CountCrowds walks
// the divisions; AddDivision appends the clubs, feeds each counted match to its home club and to
// the competition's totals, and works out averages once the sums are complete.
void AddClubMatch(ClubCrowds& club, int comp, const MatchRecord& match) {
  ++club.homeMatches;
  club.total += match.attendance;
  // A comp of -1 means no match yet, so the first one always sets both figures, even with
  // attendance 0. The strict comparison then keeps the earlier of equal crowds.
  if (club.highest.comp < 0 || match.attendance > club.highest.match.attendance) {
    club.highest = {comp, match};
  }
  if (club.lowest.comp < 0 || match.attendance < club.lowest.match.attendance) {
    club.lowest = {comp, match};
  }
}

// The clubs of `division`'s team list, the counted home matches of `comps` added.
void AddDivision(const CSeasonData& store, const CountingDate& date, int division,
                 const std::vector<int>& comps, SeasonCrowds& crowds) {
  // Clubs of earlier divisions come before this index in the shared list; with 16 of them, home id
  // 3 of the next division is element 16 + 3 - 1 = 18.
  const std::size_t first = crowds.clubs.size();
  const int clubs = store.GetTeamCount(division);
  for (int k = 0; k < clubs; ++k) {
    ClubCrowds club;
    club.name = store.GetTeam(division, k).name;
    club.division = division;
    club.league = store.GetSeason().competitions[division].league;
    crowds.clubs.push_back(std::move(club));
  }
  for (int comp : comps) {
    CrowdTotals totals{{comp}};
    for (int s = 0; s < store.GetMatchSlotCount(comp); ++s) {
      const MatchRecord m = store.GetMatchAt(comp, s);
      // A home id outside the team list is left out of the totals as well, so the clubs' sums and
      // the competitions' sums agree.
      if (m.homeId < 1 || m.homeId > clubs || !date.Counts(m)) continue;
      AddClubMatch(crowds.clubs[first + m.homeId - 1], comp, m);
      ++totals.matches;
      totals.total += m.attendance;
    }
    totals.average = AverageOf(totals.total, totals.matches);
    crowds.totals.push_back(std::move(totals));
  }
  // Averages wait until every competition is added, because a J1 club gathers matches from both
  // stages.
  for (std::size_t k = first; k < crowds.clubs.size(); ++k) {
    crowds.clubs[k].average = AverageOf(crowds.clubs[k].total, crowds.clubs[k].homeMatches);
  }
}

CrowdTotals Combined(const CrowdTotals& a, const CrowdTotals& b) {
  // Takes the first competition of each side, so both must be totals of a single one.
  CrowdTotals sum{{a.comps.front(), b.comps.front()}, a.matches + b.matches, a.total + b.total};
  sum.average = AverageOf(sum.total, sum.matches);
  return sum;
}

}  // namespace

int64_t AverageOf(int64_t total, int matches) {
  // Adding half the divisor rounds to the nearest: 10 over 4 matches gives (10 + 2) / 4 = 3, and 9
  // gives 2.
  return matches > 0 ? (total + matches / 2) / matches : 0;
}

SeasonCrowds CountCrowds(const CSeasonData& store) {
  return CountCrowds(store, store.GetCountingDate());
}

SeasonCrowds CountCrowds(const CSeasonData& store, const CountingDate& date) {
  SeasonCrowds crowds;
  const SeasonDescription& season = store.GetSeason();
  for (int comp = 0; comp < season.CompetitionCount(); ++comp)
    crowds.compNames.push_back(season.ShortName(comp));
  crowds.divisions = season.Divisions();
  for (int division : crowds.divisions) {
    const std::size_t first = crowds.totals.size();
    crowds.divisionComps.push_back(season.CompetitionsOf(division));
    AddDivision(store, date, division, crowds.divisionComps.back(), crowds);
    // Only a division of exactly two competitions gets a sum, placed right after its parts.
    if (crowds.totals.size() - first == 2)
      crowds.totals.push_back(Combined(crowds.totals[first], crowds.totals[first + 1]));
  }
  return crowds;
}
