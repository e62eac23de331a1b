// SPDX-License-Identifier: GPL-3.0-or-later
// Team files: one data line per team, fields id;name;homeGround;
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "season/Capacity.h"
#include "season/LineReader.h"
#include "season/SeasonRecords.h"

// Record k from the k-th data line; at most `maxTeams` records.
std::vector<TeamRecord> ParseTeamLines(const Pieces& pieces, int maxTeams = kMaxTeams);

// The clubs a competition of `matchesPerRound` matches a round can field: two a match
// and one resting, at most kMaxTeams. A club beyond them never plays and would only add
// a row to every table of every round.
int ClubLimit(int matchesPerRound);

// The first team named `name`, else the list's first team, else an empty record.
TeamRecord FindTeamIn(const std::vector<TeamRecord>& teams, const std::string& name);

// The ids FindTeamIn gives, for the many names of a match file: a look-up by hash
// instead of a walk through the list and a copy of the team.
class TeamIds {
 public:
  // `teams` must outlive the object.
  explicit TeamIds(const std::vector<TeamRecord>& teams);
  int32_t Of(std::string_view name) const;

 private:
  std::unordered_map<std::string_view, int32_t> m_first;  // name -> id of its first team
  int32_t m_none = 0;                                     // the id for an unknown name
};
