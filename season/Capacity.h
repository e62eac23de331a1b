// SPDX-License-Identifier: GPL-3.0-or-later
// Upper bounds of the store, far above any real season, so that a malformed file
// cannot make the standings computation (rounds squared) or the history unbounded.
#pragma once

constexpr int kMaxMatchSlots = 1000;  // per competition: rounds * matches per round
constexpr int kMaxTeams = 1000;       // per team list
