// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/AsOfCount.h"

// Makes one pass over a match list to flag each slot and round that counts by the date and to find
// the round the tables stand after. Lookups outside the list answer false.
bool AsOfCount::SlotCounts(int slot) const {
  return slot >= 0 && slot < static_cast<int>(matches.size()) && matches[slot];
}

bool AsOfCount::RoundCounts(int roundNo) const {
  return roundNo >= 1 && roundNo <= static_cast<int>(rounds.size()) && rounds[roundNo - 1];
}

AsOfCount CountAsOf(const MatchList& matches, const CountingDate& date) {
  AsOfCount count;
  count.matches.assign(matches.records.size(), false);
  count.rounds.assign(std::max(matches.roundCount, 0), false);
  LocalDate standDay;
  for (std::size_t s = 0; s < matches.records.size(); ++s) {
    const MatchRecord& m = matches.records[s];
    if (!date.Counts(m)) continue;
    count.matches[s] = true;
    const LocalDate day = date.DayOf(m);
    if (count.lastDay < day) count.lastDay = day;
    // Such a match has already set its slot flag and lastDay; leaving here keeps the index into
    // rounds in range.
    if (m.roundNo < 1 || m.roundNo > matches.roundCount) continue;  // no table stands after it
    count.rounds[m.roundNo - 1] = true;
    if (m.roundNo > count.stand.roundNo) {
      count.stand.roundNo = m.roundNo;
      // A higher round takes over the day even when it is earlier, so the stand's day can lie
      // before lastDay.
      standDay = day;
    } else if (m.roundNo == count.stand.roundNo && standDay < day) {
      standDay = day;
    }
  }
  count.stand.month = standDay.month;
  count.stand.day = standDay.day;
  return count;
}

MatchRecord AsNotPlayed(MatchRecord match) {
  // Zero minutes is what makes CountingDate::Counts refuse the copy; teams, round and date stay.
  match.minutes = 0;
  match.homeGoals = match.awayGoals = 0;
  match.homePk = match.awayPk = 0;
  match.decision = kDecisionUnstated;
  match.attendance = 0;
  match.weather.clear();
  return match;
}
