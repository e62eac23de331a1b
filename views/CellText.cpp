// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/CellText.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>

// Formats text and numbers for list cells. CellPrintf tries a fixed buffer and, when the text is
// longer, formats again into a string of the right size, for which it keeps a second copy of the
// arguments. PaddedNumber and ZeroPadded share Padded, which does without printf. Widths are
// minimums counted in bytes, so longer text is not cut.
std::string CellPrintf(const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string text;
  if (length < 0) {
    va_end(again);
    return text;
  }
  if (static_cast<std::size_t>(length) < sizeof buffer) {
    text.assign(buffer, static_cast<std::size_t>(length));
  } else {
    // One more byte for the terminator vsnprintf writes, dropped again below. A text of 128 bytes
    // already comes here.
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(again);
  return text;
}

namespace {

std::string Padded(long long value, int width, char fill) {
  char digits[24];
  const bool negative = value < 0;
  // Digits of the magnitude, unsigned so that the lowest value has one too.
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const int length = static_cast<int>(end - digits) + (negative ? 1 : 0);
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(width, length)));
  // Spaces go before the minus sign and zeros after it: -5 in width 4 gives "  -5" or "-005".
  if (fill == ' ') text.append(static_cast<std::size_t>(std::max(width - length, 0)), ' ');
  if (negative) text.push_back('-');
  if (fill == '0') text.append(static_cast<std::size_t>(std::max(width - length, 0)), '0');
  text.append(digits, end);
  return text;
}

}  // namespace

std::string PaddedNumber(long long value, int width) { return Padded(value, width, ' '); }

std::string ZeroPadded(long long value, int width) { return Padded(value, width, '0'); }

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}
