// SPDX-License-Identifier: GPL-3.0-or-later
// The championship between the stage winners, from the cup file's block of that name.
#pragma once

#include <optional>
#include <string>

#include "season/SeasonData.h"

// The competition name of the championship's block (チャンピオンシップ, Shift-JIS).
inline constexpr const char kChampionshipName[] =
    "\x83\x60\x83\x83\x83\x93\x83\x73\x83\x49\x83\x93\x83\x56\x83\x62\x83\x76";

// The champion, once every match of the championship was played by the counting date:
// the winner of the final (the matches between the last match's clubs) on goals over
// its legs, else the last leg's shoot-out, else away goals over two legs. Nothing while
// undecided, without matches, or when the record decides none of these.
std::optional<std::string> ChampionshipWinner(const CSeasonData& store, const CountingDate& date);
// The same as of the store's counting date, taken now.
std::optional<std::string> ChampionshipWinner(const CSeasonData& store);

// Whether the cup file holds a championship block with a match: none was played when
// one club won both stages.
bool HasChampionship(const CSeasonData& store);
