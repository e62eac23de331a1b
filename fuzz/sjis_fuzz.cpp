// SPDX-License-Identifier: GPL-3.0-or-later
// The Shift-JIS helpers must stay inside the text for any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/ShiftJis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view needle = text.substr(0, size / 4);
  const std::string_view haystack = text.substr(size / 4);
  (void)sjis::Find(haystack, needle);
  (void)sjis::CharCount(haystack);
  (void)sjis::CutToBytes(haystack, size / 3);
  (void)sjis::FirstChars(haystack, size / 5);
  (void)sjis::CompareNoCase(needle, haystack);
  // Folding only ever shortens a character, so the text never grows.
  if (sjis::FoldForFind(haystack).size() > haystack.size()) __builtin_trap();
  return 0;
}
