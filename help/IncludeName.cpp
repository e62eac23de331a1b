// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/IncludeName.h"

#include "text/ShiftJis.h"

namespace {

// Judges include names by their text alone, without asking the file system, and builds the path
// they are read from.
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool HasDrivePrefix(std::string_view name) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return name.size() >= 2 && letter(name[0]) && name[1] == ':';
}

}  // namespace

bool IsNameInsideFolder(std::string_view name) {
  if (name.empty() || IsSeparator(name[0]) || HasDrivePrefix(name)) return false;
  std::size_t partStart = 0;
  for (std::size_t pos = 0; pos <= name.size();) {
    // One extra pass at the end checks the last part too: in "a/.." no separator follows the "..".
    const bool atEnd = pos == name.size();
    const std::size_t length = atEnd ? 1 : sjis::CharLength(name, pos);
    if (atEnd || (length == 1 && IsSeparator(name[pos]))) {
      // Whole parts are compared, so "..a" is accepted.
      if (name.substr(partStart, pos - partStart) == "..") return false;
      partStart = pos + 1;
    }
    pos += length;
  }
  return true;
}

std::string TxtDataPath(const std::string& baseDir, std::string_view name) {
  std::string path = baseDir;
  path += "/TxtData/";
  path += name;
  return path;
}
