// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/CompetitionRecord.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "record/CsvTable.h"

namespace {

// Turns a table of matches into rounds and holds them to the season's rules; the first violation
// throws std::runtime_error through Fail, so a caller never gets a half-read record. Each row goes
// through the date, result and kick-off readers, and the result must come before the kick-off
// because it sets `played`. CheckRoundRobin is a separate step on a finished record, testing its
// pairings against a list of clubs.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// Rows are 0-based in the code and counted from 1 in messages: row 0 is reported as "row 1".
std::string Where(const CsvTable& table, int row) {
  return table.Path().filename().string() + " row " + std::to_string(row + 1) + ": ";
}

// The length and the places of the slashes are tested as well as the numbers, because sscanf's
// widths are only upper limits: it would read "2001/3/10", which the length test refuses.
void ReadDate(const CsvTable& table, int row, RecordMatch& match) {
  const std::string& text = table.Field(row, "match_date");
  if (text.empty()) return;  // not fixed yet
  // YYYY/MM/DD exactly.
  if (text.size() != 10 || text[4] != '/' || text[7] != '/' ||
      std::sscanf(text.c_str(), "%4d/%2d/%2d", &match.year, &match.month, &match.day) != 3 ||
      match.month < 1 || match.month > 12 || match.day < 1 || match.day > 31) {
    Fail(Where(table, row) + "not a date: '" + text + "'");
  }
}

void ReadKickOff(const CsvTable& table, int row, RecordMatch& match) {
  const std::string& text = table.Field(row, "start_time");
  // A missing time is accepted only while the match has no score.
  if (text == "未定" || text.empty()) {
    if (match.played) Fail(Where(table, row) + "no kick-off time");
    return;
  }
  if (std::sscanf(text.c_str(), "%d:%d", &match.hour, &match.minute) != 2) {
    Fail(Where(table, row) + "no kick-off time");
  }
}

// A pair of score columns: both filled (true), both empty (false), or an error.
bool ReadPair(const CsvTable& table, int row, const char* home, const char* away, int& homeValue,
              int& awayValue, const char* what) {
  // A table without the home column has no such scores at all; the pair then counts as empty and
  // both values stay as they were.
  if (!table.HasColumn(home)) return false;
  const bool filled = !table.Field(row, home).empty();
  // The two fields must agree: a "2" beside an empty field is an error, not a score against zero.
  if (filled != !table.Field(row, away).empty()) Fail(Where(table, row) + "half " + what);
  if (filled) {
    homeValue = table.IntField(row, home);
    awayValue = table.IntField(row, away);
  }
  return filled;
}

// How the match ended, held to the rules.
void ReadResult(const CsvTable& table, int row, const ResultRules& rules, RecordMatch& match) {
  match.played =
      ReadPair(table, row, "home_goal", "away_goal", match.homeGoals, match.awayGoals, "a score");
  match.extraTime = ReadPair(table, row, "home_score_ex", "away_score_ex", match.homeExtraGoals,
                             match.awayExtraGoals, "an extra-time score");
  match.shootOut = ReadPair(table, row, "home_pk_score", "away_pk_score", match.homePenalties,
                            match.awayPenalties, "a shoot-out score");
  if (!match.played) {
    if (match.extraTime || match.shootOut) Fail(Where(table, row) + "a result of no match");
    return;
  }
  // Only the goal columns are compared and extra-time goals are not added. Where shoot-outs are
  // the rule, a match won in extra time therefore passes only if its goal columns already differ,
  // such as 2-1 with 1-0 in extra time.
  const bool level = match.homeGoals == match.awayGoals;
  if (match.extraTime && !rules.extraTime) {
    Fail(Where(table, row) + "extra time in a season without it");
  }
  if (match.shootOut && !rules.shootOuts)
    Fail(Where(table, row) + "a shoot-out in a season without it");
  // A shoot-out needs level goals before it and a winner after it: 1-1 with 4-3 passes, while 2-1
  // with 4-3 and 1-1 with 3-3 both fail.
  if (match.shootOut && (!level || match.homePenalties == match.awayPenalties)) {
    Fail(Where(table, row) + "a shoot-out that decides nothing");
  }
  // Under an extra-time rule, level goals are accepted only with an extra-time score beside them.
  if (rules.extraTime && !match.extraTime && level) Fail(Where(table, row) + "90' draw");
  if (rules.shootOuts && level && !match.shootOut) {
    Fail(Where(table, row) + "level without a shoot-out");
  }
}

}  // namespace

CompetitionRecord ReadCompetitionRecord(const std::filesystem::path& path,
                                        const ResultRules& rules) {
  return ReadCompetitionRecord(CsvTable(path), rules);
}

CompetitionRecord ReadCompetitionRecord(const CsvTable& table, const ResultRules& rules) {
  const std::filesystem::path& path = table.Path();
  // The latest records leave the attendance to the year's record.
  const bool attendance = table.HasColumn("attendance");
  CompetitionRecord record;
  record.name = path.filename().string();
  for (int row = 0; row < table.RowCount(); ++row) {
    const int roundNo = table.IntField(row, "section_no");
    if (record.rounds.empty() || record.rounds.back().roundNo != roundNo) {
      // The rows of a round must stand together, and rounds run 1, 2, 3 without gaps: after round
      // 2 only another row of round 2 or the start of round 3 is accepted.
      if (roundNo != static_cast<int>(record.rounds.size()) + 1) {
        Fail(Where(table, row) + "round order");
      }
      record.rounds.push_back({roundNo, {}});
    }
    RecordMatch match;
    ReadDate(table, row, match);
    ReadResult(table, row, rules, match);
    ReadKickOff(table, row, match);
    match.stadium = table.Field(row, "stadium");
    match.home = table.Field(row, "home_team");
    match.away = table.Field(row, "away_team");
    // Matches without a score skip the column, so their attendance may be left empty.
    if (attendance && match.played) match.attendance = table.IntField(row, "attendance");
    record.rounds.back().matches.push_back(std::move(match));
  }
  // This must come before front() below, which needs at least one round.
  if (record.rounds.empty()) Fail(path.string() + ": no matches");
  record.matchesPerRound = static_cast<int>(record.rounds.front().matches.size());
  for (const RecordRound& round : record.rounds) {
    // The first round sets the measure; a later round with more or fewer matches is refused.
    if (static_cast<int>(round.matches.size()) != record.matchesPerRound) {
      Fail(path.string() + ": round " + std::to_string(round.roundNo) + " has " +
           std::to_string(round.matches.size()) + " matches");
    }
  }
  return record;
}

void CheckRoundRobin(const CompetitionRecord& record, const std::vector<std::string>& clubs) {
  std::map<std::string, int> played;
  // Starting every club at 0 keeps one that never plays in the map, where the count test below
  // finds it once others have played.
  for (const std::string& club : clubs) played[club] = 0;
  std::map<std::pair<std::string, std::string>, int> meetings;
  int appearances = 0;
  for (const RecordRound& round : record.rounds) {
    std::map<std::string, int> inRound;
    for (const RecordMatch& match : round.matches) {
      if (match.home == match.away) Fail(record.name + ": " + match.home + " meets itself");
      // minmax puts the two names in order, so A at home to B and B at home to A count for the
      // same pair.
      ++meetings[std::minmax(match.home, match.away)];
      for (const std::string* name : {&match.home, &match.away}) {
        const auto found = played.find(*name);
        if (found == played.end()) Fail(record.name + ": unknown club " + *name);
        if (++inRound[*name] > 1) {
          Fail(record.name + ": " + *name + " plays twice in round " +
               std::to_string(round.roundNo));
        }
        ++found->second;
        ++appearances;
      }
    }
  }
  for (const auto& [name, count] : played) {
    // Equal shares are tested without a division: with 4 clubs and 12 appearances each club must
    // have 3, as 3 * 4 = 12.
    if (count * static_cast<int>(played.size()) != appearances) {
      Fail(record.name + ": " + name + " plays " + std::to_string(count) + " matches");
    }
  }
  // Each match once: every two clubs meet equally often (a round-robin played n times).
  const std::size_t pairs = played.size() * (played.size() - 1) / 2;
  for (const auto& [pair, count] : meetings) {
    // A match makes two appearances. Four clubs form 6 pairs; playing twice each gives 12 matches
    // and 24 appearances, and a count of 2 fits, as 2 * 6 * 2 = 24. A pair that never meets has no
    // entry, so the size test catches it.
    if (meetings.size() != pairs || count * pairs * 2 != static_cast<std::size_t>(appearances)) {
      Fail(record.name + ": " + pair.first + " and " + pair.second + " meet " +
           std::to_string(count) + " times");
    }
  }
  // The halving rounds down, so with an odd number one club rests: 5 clubs need 2 matches a round.
  if (record.matchesPerRound != static_cast<int>(played.size()) / 2) {
    Fail(record.name + ": " + std::to_string(record.matchesPerRound) + " matches a round for " +
         std::to_string(played.size()) + " clubs");
  }
}
