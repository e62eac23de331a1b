// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: UTF-8 literals to Shift-JIS (code page 932) bytes and back, through
// the C library's iconv, so that core tests can write Japanese texts readably.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace testtext {

inline std::string Convert(std::string_view text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("iconv");
  out.resize(out.size() - outLeft);
  return out;
}

inline std::string Sjis(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8"); }
inline std::string Utf8(std::string_view sjis) { return Convert(sjis, "UTF-8", "CP932"); }

}  // namespace testtext
