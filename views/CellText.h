// SPDX-License-Identifier: GPL-3.0-or-later
// printf-style composition of the list cells and the program's own marks, all as
// Shift-JIS (code page 932) bytes like the data texts they stand beside.
#pragma once

#include <string>

// The text of a printf format, however long.
std::string CellPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "%*d" of width and value: right-aligned in `width` characters. Fast: the lists
// format tens of thousands of numbers per fill.
std::string PaddedNumber(long long value, int width);
// "%0*d" of width and value: zero-padded after any minus sign.
std::string ZeroPadded(long long value, int width);
// "%*s" of width and text: spaces before a text shorter than `width` bytes.
std::string RightAligned(std::string text, int width);

namespace cellmark {
inline constexpr const char kUndecided[] = "\x96\xa2\x92\xe8";  // 未定
inline constexpr const char kStar[] = "\x81\x9a";               // ★
inline constexpr const char kRight[] = "\x81\x9d";              // ◎
inline constexpr const char kWrong[] = "\x81\x7e";              // ×
}  // namespace cellmark
