// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/StoredText.h"

#include <stdexcept>

#include "text/Utf8.h"

namespace {

// The readers take a line and its "\n" in at most 254 bytes.
constexpr std::size_t kMaxLineBytes = 253;

}  // namespace

std::string StrictCp932(const std::string& utf8) {
  std::string cp932 = Utf8ToCp932(utf8);
  // Converting back shows a loss: a "?" stored for an unknown character no longer equals the
  // original, while a real "?" does.
  if (Cp932ToUtf8(cp932) != utf8) {
    throw std::runtime_error("a character has no CP932 code in: " + utf8.substr(0, 200));
  }
  return cp932;
}

std::string StoredCp932Text(const std::string& name, const std::string& utf8Text) {
  const std::string bytes = StrictCp932(utf8Text);
  std::string stored;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // No second byte of a CP932 character has the value of "\n", so the bytes can be searched
    // directly.
    if (bytes[i] != '\n') continue;
    // Counted in CP932 bytes without the line end: 253 pass, 254 are refused.
    if (i - lineStart > kMaxLineBytes) {
      throw std::runtime_error(name + ": a line of " + std::to_string(i - lineStart) +
                               " bytes is too long");
    }
    stored.append(bytes, lineStart, i - lineStart).append("\r\n");
    lineStart = i + 1;
  }
  // Text after the last "\n" was not copied; an empty text passes and stays empty.
  if (lineStart != bytes.size()) throw std::runtime_error(name + ": no final line end");
  return stored;
}
