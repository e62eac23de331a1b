// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's text with the rules of the Windows profile functions: section
// and key names compared without regard to ASCII case, "key=value" (blanks around
// both are not part of them), no quoting, values as bytes. Every line the program does
// not write (comments, foreign keys, lines without "=", binary bytes) is kept byte for
// byte, in place, with its own line end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/IdTable.h"

class CIniText {
 public:
  // Replaces the contents by `data`, taken line by line (lines end at LF); kept as one
  // copy of the bytes with a few words a line. Bytes beyond 4 GiB are not read (the
  // settings file is read up to 16 MiB).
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
  using LineId = std::uint32_t;
  static constexpr LineId kNone = UINT32_MAX;
  enum class End : std::uint8_t { kNone, kLf, kCrLf };
  // One line: its bytes in the text read, or (`set`) a text of its own in m_written. The
  // lines are kept in the order they were made and chained in file order.
  struct Line {
    std::uint32_t start = 0;  // in m_read, or the index in m_written
    std::uint32_t size = 0;   // in m_read, without the line end
    LineId next = kNone;
    std::uint32_t section = kNone;  // the section it lies in
    End end = End::kNone;
    bool set = false;  // written or changed by Set
  };
  struct Section {
    LineId header;
    LineId last;         // its header or last key line: where a new key goes
    bool added = false;  // made by Set: the name is all between the brackets
  };

  static std::string_view EndText(End end);
  std::string_view Text(const Line& line) const;
  std::string_view SectionNameOf(std::uint32_t section) const;
  std::optional<std::uint32_t> FindSection(std::string_view name) const;
  std::optional<LineId> FindKey(std::uint32_t section, std::string_view key) const;
  std::uint32_t AddSection(LineId header, bool added);
  // Indexes a parsed line; `first` tells whether its section's part is the first.
  void Index(LineId line, bool& first);
  LineId Insert(LineId after, std::string text, std::uint32_t section);

  std::string m_read;                  // the bytes parsed
  std::vector<std::string> m_written;  // the texts of the lines Set wrote
  std::vector<Line> m_lines;
  LineId m_first = kNone;
  std::vector<Section> m_sectionList;
  IdTable m_sections;        // section ids by name, without case
  IdTable m_keys;            // every key's first line, by its section id and name without case
  End m_newLine = End::kLf;  // the file's usual line end
};

// The profile integer conversion: leading blanks, an optional sign, decimal digits;
// no digits read as 0; values beyond int are clamped.
int ProfileTextToInt(std::string_view text);
