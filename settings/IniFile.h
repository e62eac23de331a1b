// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's text with the rules of the Windows profile functions: section
// and key names compared without regard to ASCII case, "key=value" (blanks around
// both are not part of them), no quoting, values as bytes. Every line the program does
// not write (comments, foreign keys, lines without "=", binary bytes) is kept byte for
// byte, in place, with its own line end.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class CIniText {
 public:
  // Replaces the contents by `data`, taken line by line (lines end at LF).
  void Parse(std::string_view data);
  // The first value of `key` in `section` (over every part of a repeated section), or
  // nothing when absent.
  std::optional<std::string> Get(const std::string& section, const std::string& key) const;
  // Gives the first `key` of `section` the value `value`, keeping the line's key as it
  // is spelt; a new key goes after the section's last key, a new section at the end.
  // A value with a line break is refused (it would make lines of its own). Returns
  // whether the text changed.
  bool Set(const std::string& section, const std::string& key, const std::string& value);
  std::string Serialize() const;
  // Whether the text holds a line that Set did not write (one read from the file).
  bool HasForeignLines() const;

 private:
  struct Line {
    std::string text;  // without its line end
    std::string_view end;
    bool set = false;  // written or changed by Set
  };
  using LineIt = std::list<Line>::iterator;
  struct Section {
    std::string name;  // lower case
    LineIt last;       // its header or last key line: where a new key goes
  };

  // The section a line belongs to while indexing, and whether this part of it is the
  // section's first (new keys go there).
  struct Cursor {
    Section* section = nullptr;
    bool first = false;
  };
  void Index(LineIt line, Cursor& cursor);
  LineIt Insert(LineIt after, std::string text);

  std::list<Line> m_lines;
  std::unordered_map<std::string, Section> m_sections;  // by lower-case name
  // Every key's first line, by "<section>=<key>" in lower case (a key holds no "=", so
  // the last "=" parts the two).
  std::unordered_map<std::string, LineIt> m_keys;
  std::string_view m_newLine = "\n";  // the file's usual line end
};

// The profile integer conversion: leading blanks, an optional sign, decimal digits;
// no digits read as 0; values beyond int are clamped.
int ProfileTextToInt(std::string_view text);
