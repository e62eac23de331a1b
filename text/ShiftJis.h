// SPDX-License-Identifier: GPL-3.0-or-later
// Byte helpers for Shift-JIS (code page 932) texts, which the core keeps as bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sjis {

// Lead byte of a double-byte character: 0x81-0x9F or 0xE0-0xFC.
constexpr bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Length in bytes (1 or 2) of the character that starts at `pos`; a lead byte at
// the very end of the text counts as a character of one byte.
std::size_t CharLength(std::string_view text, std::size_t pos);

// Number of characters of the text (a double-byte character counts once).
std::size_t CharCount(std::string_view text);

// First occurrence of `needle` in `text` at or after `from` that starts on a
// character boundary; std::string_view::npos when there is none.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0);

// Byte comparison with ASCII letters folded to lower case, like _stricmp: <0, 0, >0.
int CompareNoCase(std::string_view a, std::string_view b);

// The longest prefix of `text` of at most `maxBytes` bytes that ends on a character
// boundary.
std::string_view CutToBytes(std::string_view text, std::size_t maxBytes);

// The first `count` characters of `text` (all of it when it has fewer).
std::string_view FirstChars(std::string_view text, std::size_t count);

// The text as a search compares it: full-width letters, digits and the ideographic
// space as their ASCII forms, ASCII letters in lower case; other characters unchanged.
std::string FoldForFind(std::string_view text);

}  // namespace sjis
