// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the comma-separated values of the settings file the way a C scan with
// "%d,%u,...,%s" reads them: each number may be preceded by blanks, a literal
// character must follow at once, a word ends at the first blank. Unlike a C scan,
// a number that does not fit its type is a failed conversion, never undefined.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class FieldScanner {
 public:
  // `text` must outlive the scanner.
  explicit FieldScanner(std::string_view text) : m_text(text) {}
  explicit FieldScanner(const char* text) : m_text(text) {}
  explicit FieldScanner(std::string&&) = delete;

  bool Int(int& value);
  // Like "%u": a leading '-' negates modulo 2^32.
  bool Unsigned(unsigned& value);
  bool Literal(char c);
  // Like "%s" into a buffer of `maxBytes` + 1 bytes: skips blanks, then takes up to
  // `maxBytes` non-blank bytes (a longer word fails the conversion). Empty: fails.
  bool Word(std::string& value, std::size_t maxBytes);

 private:
  void SkipBlanks();
  bool Number(long long& value, long long min, long long max);

  std::string_view m_text;
  std::size_t m_pos = 0;
};
