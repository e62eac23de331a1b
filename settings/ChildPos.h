// SPDX-License-Identifier: GPL-3.0-or-later
// A "ChildPos%d" entry of the settings file: a child window to reopen at start, in the
// form "%d,%d,%d,%d,%d,%d,%s" (rectangle, caret y, caret x, document name).
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ChildPos {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int caretY = 0;
  int caretX = 0;
  std::string name;  // at most kMaxChildNameBytes bytes, no blanks
};

// The name must fit a 128-byte buffer with its terminator.
constexpr std::size_t kMaxChildNameBytes = 127;

// Reads the entry as the scanf format "%d,%d,%d,%d,%d,%d,%s" would: each number may
// follow blanks, the commas must follow at once, and the name is the first run of
// non-blank bytes. Nothing when a field is missing, a number is out of range, the
// rectangle is out of any screen's reach (IsReachableRect) or the name is longer than
// kMaxChildNameBytes (a cut name could open another file).
std::optional<ChildPos> ParseChildPos(std::string_view value);

// The settings key of entry n (from 1): "ChildPos<n>".
std::string ChildPosKey(int n);

class CProfileSettings;
inline constexpr const char* kChildSection = "RecentStatus";

// Entry n of "RecentStatus"; nothing when it is absent or incomplete.
std::optional<ChildPos> ReadChildPos(const CProfileSettings& settings, int n);
