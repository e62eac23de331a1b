// SPDX-License-Identifier: GPL-3.0-or-later
// Team files: one data line per team, fields id;name;homeGround;
#pragma once

#include <string>
#include <vector>

#include "season/SeasonRecords.h"

// Record k from the k-th data line; at most kMaxTeams records.
std::vector<TeamRecord> ParseTeamLines(const std::vector<std::string>& pieces);

// The first team named `name`, else the list's first team, else an empty record.
TeamRecord FindTeamIn(const std::vector<TeamRecord>& teams, const std::string& name);
