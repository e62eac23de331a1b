// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file with the rules of the Windows profile functions: section and key
// names compared without regard to ASCII case, "key=value" with no blanks around "="
// and no quoting, values as bytes. Every section, key and comment that the program
// does not write is kept as it was. Writes replace the file atomically.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CIniText {
 public:
  CIniText();
  ~CIniText();
  CIniText(const CIniText&) = delete;
  CIniText& operator=(const CIniText&) = delete;

  // Replaces the contents by `data`; false when it cannot be parsed.
  bool Parse(std::string_view data);
  // The first value of `key` in `section`, or nothing when absent.
  std::optional<std::string> Get(const std::string& section, const std::string& key) const;
  // Sets `key` (every earlier value of it goes), creating the section if needed.
  void Set(const std::string& section, const std::string& key, const std::string& value);
  std::string Serialize() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// The profile integer conversion: leading blanks, an optional sign, decimal digits;
// no digits read as 0; values beyond int are clamped.
int ProfileTextToInt(std::string_view text);

// Reads the file at `path` into `ini`; a missing file reads as an empty one. False
// when the file exists but cannot be read or parsed.
bool LoadIniFile(const std::string& path, CIniText& ini);
// Writes `bytes` to a temporary file beside `path`, then renames it over `path`.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
