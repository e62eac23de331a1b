// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/RoundText.h"

#include "text/Utf8.h"

// Puts the round number between two labels converted once, on first call.
std::string RoundText(int round) {
  static const std::string before = Utf8ToCp932("第"), after = Utf8ToCp932("節");
  return before + std::to_string(round) + after;
}
