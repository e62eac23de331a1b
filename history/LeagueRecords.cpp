// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/LeagueRecords.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "history/AllTimeTable.h"
#include "history/HeadToHead.h"

namespace {

// Builds ranked record lists from a league history. The Add functions walk its matches or season
// lines and push one entry for every candidate into a map keyed by league and record kind.
// LeagueRecords fills that map first, then takes the lists in fixed league and kind order, sets
// the sort direction and lets Rank append the best to the result. Entries point into the history's
// own vectors, so the history must outlive the returned records and stay unchanged.
struct KindText {
  const char* name;
  const char* label;
};
// Indexed by the enum's numeric value, so the rows must stay in RecordKind's order.
constexpr KindText kKindTexts[kRecordKindCount] = {
    {"biggestWin", "大差勝利"},         {"mostGoals", "最多得点試合"},
    {"highestCrowd", "最多観客"},       {"lowestCrowd", "最少観客"},
    {"longestUnbeaten", "最長無敗"},    {"longestWinning", "最長連勝"},
    {"mostPoints", "シーズン最多勝点"}, {"fewestDefeats", "シーズン最少敗戦"},
};

constexpr const char* kLeagues[] = {"J1", "J2", "J3"};

// Candidates of one kind and league, best first once sorted (higher values first
// unless `lowFirst`); the older first among equals, as they came.
struct Candidates {
  // Must be set before Rank; LeagueRecords does so once all candidates are in.
  bool lowFirst = false;
  std::vector<RecordEntry> entries;

  void Rank(int top, std::vector<RecordEntry>& out) {
    // The stable sort keeps equal values in the order they were added, which puts the older first.
    std::stable_sort(entries.begin(), entries.end(),
                     [this](const RecordEntry& a, const RecordEntry& b) {
                       return lowFirst ? a.value < b.value : a.value > b.value;
                     });
    for (std::size_t k = 0; k < entries.size(); ++k) {
      // Ties share a rank and the next value skips ahead: 9, 7, 7, 5 rank 1, 2, 2, 4. With top 2
      // the first three go out and the loop stops at rank 4.
      const bool tie = k > 0 && entries[k].value == entries[k - 1].value;
      entries[k].rank = tie ? entries[k - 1].rank : static_cast<int>(k) + 1;
      if (entries[k].rank > top) break;
      out.push_back(entries[k]);
    }
  }
};

using Table = std::map<std::pair<std::string, RecordKind>, Candidates>;

void AddMatchRecords(const CLeagueHistory& history, Table& table) {
  for (const Meeting& match : history.Meetings()) {
    if (!match.league) continue;
    const std::string league = history.LeagueOf(match);
    // The entry keeps the address of the history's own element, not of a copy, as `match` is a
    // reference.
    const auto add = [&](RecordKind kind, int64_t value) {
      RecordEntry entry;
      entry.kind = kind;
      entry.league = league;
      entry.value = value;
      entry.match = &match;
      table[{league, kind}].entries.push_back(std::move(entry));
    };
    const int margin = std::abs(match.homeGoals - match.awayGoals);
    // Draws give no win entry. Only goals count here, so a match settled on penalties has margin
    // 0.
    if (margin > 0) add(RecordKind::kBiggestWin, margin);
    add(RecordKind::kMostGoals, int64_t{match.homeGoals} + match.awayGoals);
    // Zero stands for no recorded crowd; let in, it would lead the lowest crowds.
    if (match.attendance > 0) {
      add(RecordKind::kHighestCrowd, match.attendance);
      add(RecordKind::kLowestCrowd, match.attendance);
    }
  }
}

// Each club's league matches of each season, by date.
std::map<std::pair<SeasonKey, std::string>, std::vector<const Meeting*>> ClubRuns(
    const CLeagueHistory& history) {
  // Each match is listed under both its clubs. Meetings come by date, so each list is in playing
  // order, which the run search relies on.
  std::map<std::pair<SeasonKey, std::string>, std::vector<const Meeting*>> runs;
  for (const Meeting& match : history.Meetings()) {
    if (!match.league) continue;
    runs[{match.season, match.home}].push_back(&match);
    runs[{match.season, match.away}].push_back(&match);
  }
  return runs;
}

// The longest stretches of matches `keeps` accepts, each run once (its first match).
void AddRuns(const CLeagueHistory& history, RecordKind kind, const std::function<bool(int)>& keeps,
             Table& table) {
  for (const auto& [key, matches] : ClubRuns(history)) {
    const std::string league = history.LeagueOf(key.first, key.second);
    std::size_t start = 0;
    // Goes one step past the last match so that a run still open at the season's end is closed
    // too. With win, win, loss, win and a winning run wanted, k = 2 stores length 2 and k = 4
    // stores length 1.
    for (std::size_t k = 0; k <= matches.size(); ++k) {
      if (k < matches.size() && keeps(OutcomeFor(*matches[k], key.second))) continue;
      if (k > start) {
        RecordEntry entry;
        entry.kind = kind;
        entry.league = league;
        entry.value = static_cast<int64_t>(k - start);
        entry.match = matches[start];
        entry.lastMatch = matches[k - 1];
        entry.club = key.second;
        table[{league, kind}].entries.push_back(entry);
      }
      // The match that broke the run belongs to no run, so the next can start only after it.
      start = k + 1;
    }
  }
}

void AddSeasonRecords(const CLeagueHistory& history, Table& table) {
  for (const ClubSeason& line : history.Seasons()) {
    if (line.row.played == 0) continue;
    RecordEntry entry;
    entry.kind = RecordKind::kMostPoints;
    entry.league = line.league;
    entry.value = AllTimePoints(line.Wins(), line.Draws());
    entry.season = &line;
    entry.club = line.club;
    table[{line.league, RecordKind::kMostPoints}].entries.push_back(entry);
    // Points of an unfinished season can already stand as a record, but its few defeats would beat
    // those of full seasons.
    if (!line.complete) continue;
    // The entry is reused: league, season and club stay, only kind and value change.
    entry.kind = RecordKind::kFewestDefeats;
    entry.value = line.Losses();
    table[{line.league, RecordKind::kFewestDefeats}].entries.push_back(entry);
  }
}

}  // namespace

const char* RecordKindName(RecordKind kind) { return kKindTexts[static_cast<int>(kind)].name; }
const char* RecordKindLabel(RecordKind kind) { return kKindTexts[static_cast<int>(kind)].label; }

std::vector<RecordEntry> LeagueRecords(const CLeagueHistory& history, int top) {
  Table table;
  AddMatchRecords(history, table);
  AddRuns(
      history, RecordKind::kLongestUnbeaten, [](int outcome) { return outcome >= 0; }, table);
  AddRuns(
      history, RecordKind::kLongestWinning, [](int outcome) { return outcome > 0; }, table);
  AddSeasonRecords(history, table);
  std::vector<RecordEntry> records;
  for (const char* league : kLeagues) {
    for (int kind = 0; kind < kRecordKindCount; ++kind) {
      const auto found = table.find({league, static_cast<RecordKind>(kind)});
      // A league without candidates of this kind has no map entry and adds nothing.
      if (found == table.end()) continue;
      found->second.lowFirst = kind == static_cast<int>(RecordKind::kLowestCrowd) ||
                               kind == static_cast<int>(RecordKind::kFewestDefeats);
      found->second.Rank(top, records);
    }
  }
  return records;
}
