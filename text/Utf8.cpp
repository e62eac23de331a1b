// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Utf8.h"

#include <iconv.h>

#include <cerrno>

namespace {

// Skips one undecodable unit: a byte, and in UTF-8 the continuation bytes after it.
std::size_t BadUnitLength(std::string_view rest, bool utf8Input) {
  std::size_t length = 1;
  while (utf8Input && length < rest.size() &&
         (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

// Each pass converts what fits into buffer, appends it and resumes at the first unread byte. When
// iconv has no converter for the pair, the input comes back unchanged.
std::string Convert(const char* to, const char* from, std::string_view input,
                    std::string_view replacement, bool utf8Input) {
  std::string output;
  const iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  char buffer[4096];
  std::size_t pos = 0;
  while (pos < input.size()) {
    char* in = const_cast<char*>(input.data() + pos);
    std::size_t inLeft = input.size() - pos;
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    // Saved before append, whose allocation could change errno.
    const int error = errno;
    output.append(buffer, out - buffer);
    pos = input.size() - inLeft;
    // E2BIG only means that buffer is full, so the next pass goes on without a replacement.
    if (result == static_cast<std::size_t>(-1) && error != E2BIG) {
      output += replacement;
      // Skips at least one byte, so the loop always advances. A rejected three-byte UTF-8
      // character gives one replacement, not three.
      pos += BadUnitLength(input.substr(pos), utf8Input);
    }
  }
  iconv_close(cd);
  return output;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  // With false a single byte is skipped, so the byte after a bad lead byte is tried as a character
  // of its own.
  return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", false);
}

std::string Utf8ToCp932(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8, "?", true);
}
