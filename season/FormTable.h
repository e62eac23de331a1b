// SPDX-License-Identifier: GPL-3.0-or-later
// The form table: each club's last few counted matches by date, their results and
// the table over them alone, ranked by the league's rules.
#pragma once

#include <string>
#include <vector>

#include "season/SeasonRecords.h"

class CSeasonData;

constexpr int kDefaultFormLength = 5;
constexpr int kShortestForm = 3;
constexpr int kLongestForm = 10;

bool IsFormLength(int matches);

struct FormRow {
  StandingRow table;                 // over `matches` alone
  std::vector<MatchRecord> matches;  // oldest first
};

// The table of `scope` (see TableScope.h) over each club's last `length` matches,
// best-first; empty for an unknown scope or a length outside 3 .. 10.
std::vector<FormRow> FormTable(const CSeasonData& store, int scope, int length);

// "○○●△○": the results of the row's matches, oldest first (Shift-JIS).
std::string FormMarks(const FormRow& row);
