// SPDX-License-Identifier: GPL-3.0-or-later
// The seven value texts of the round results dialog, composed from one match.
// Texts are Shift-JIS bytes: the data's texts joined to the fixed characters in the
// same encoding, so that the fill widths count the bytes the display font draws.
#pragma once

#include <cstddef>
#include <string>

#include "season/SeasonRecords.h"

// Widths up to which a shorter text is filled with spaces, so that it covers a longer
// text drawn before it.
constexpr std::size_t kMatchLineWidth = 35;
constexpr std::size_t kMatchScoreWidth = 6;

struct MatchResultTexts {
  std::string dateTime;    // " 3月10日(土) 15:00"
  std::string stadium;     // " <stadium>"
  std::string weather;     // " <weather>"
  std::string attendance;  // " 35,240人"
  std::string referees;    // " <referee>(<assistant 1>,<assistant 2>)", " <referee>" alone
                           // when no assistant is known
  std::string homeScore;   // " 2V" for an extra-time win, else " 2"
  std::string awayScore;
};

MatchResultTexts ComposeMatchResultTexts(const MatchRecord& match);
