// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ShiftJis.h"

namespace sjis {

// Walks Shift-JIS text by characters of one or two bytes. CharLength gives the step, and counting,
// finding, cutting and folding advance by it from the start of the text, so they do not stop
// inside a character. A lead byte at the very end counts as one byte, which keeps a step within
// the text. CompareNoCase goes byte by byte instead.
std::size_t CharLength(std::string_view text, std::size_t pos) {
  if (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos]))) return 2;
  return 1;
}

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) ++count;
  return count;
}

std::size_t Find(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty() || needle.size() > text.size()) return std::string_view::npos;
  // Stepping from the start keeps pos on a character boundary; a from inside a two-byte character
  // moves on to the next one. The needle A (0x41) is thus not found in the trail byte of 0x83
  // 0x41.
  std::size_t pos = 0;
  while (pos < from && pos < text.size()) pos += CharLength(text, pos);
  for (; pos + needle.size() <= text.size(); pos += CharLength(text, pos)) {
    if (text.compare(pos, needle.size(), needle) == 0) return pos;
  }
  return std::string_view::npos;
}

namespace {
unsigned char FoldAscii(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}
}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    const int diff =
        FoldAscii(static_cast<unsigned char>(a[i])) - FoldAscii(static_cast<unsigned char>(b[i]));
    if (diff != 0) return diff;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string_view CutToBytes(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + CharLength(text, end);
    // A character that would pass the limit is left out whole: two two-byte characters cut to 3
    // bytes leave 2.
    if (next > maxBytes) break;
    end = next;
  }
  return text.substr(0, end);
}

std::string_view FirstChars(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t n = 0; n < count && end < text.size(); ++n) end += CharLength(text, end);
  return text.substr(0, end);
}

namespace {

// The ASCII form of a full-width character (lead 0x81 or 0x82), or 0 for none.
char HalfWidthOf(unsigned char lead, unsigned char trail) {
  if (lead == 0x81 && trail == 0x40) return ' ';
  if (lead != 0x82) return 0;
  // For example 0x82 0x51 gives 0x51 - 0x4F = 2, the digit 2.
  if (trail >= 0x4F && trail <= 0x58) return static_cast<char>('0' + (trail - 0x4F));
  // Full-width capitals go straight to small letters, as the caller does not fold this result
  // again.
  if (trail >= 0x60 && trail <= 0x79) return static_cast<char>('a' + (trail - 0x60));
  if (trail >= 0x81 && trail <= 0x9A) return static_cast<char>('a' + (trail - 0x81));
  return 0;
}

}  // namespace

std::string FoldForFind(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = CharLength(text, pos);
    const auto first = static_cast<unsigned char>(text[pos]);
    const char half =
        length == 2 ? HalfWidthOf(first, static_cast<unsigned char>(text[pos + 1])) : 0;
    if (half != 0) {
      folded += half;
    } else if (length == 1) {
      folded += static_cast<char>(FoldAscii(first));
    } else {
      // Copied whole, since a trail byte can have the value of an ASCII capital and must not be
      // folded.
      folded.append(text.substr(pos, length));
    }
    pos += length;
  }
  return folded;
}

}  // namespace sjis
