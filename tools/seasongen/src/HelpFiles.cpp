// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFiles.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "OutputFile.h"

namespace {

namespace fs = std::filesystem;

// Turns the UTF-8 help sources into the stored help files. WriteHelpFiles collects the sources,
// checks them in both directions against the include lines of Topics.txt, adds the club parts,
// checks the widths and writes each file, with the generated Seasons.txt last. Missing includes
// are found before the first write; a source that is not included or is too wide stops the run
// after the files sorted before it have been written.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The browser shows about 70 half-width columns; TABs advance to the next multiple of 4.
constexpr std::size_t kMaxColumns = 70;

std::size_t DisplayWidth(const std::string& cp932Line) {
  std::size_t column = 0;
  // Counting CP932 bytes gives a double-byte character its two columns. A tab at column 5 moves to
  // 5 / 4 * 4 + 4 = 8, one at column 8 to 12.
  for (char byte : cp932Line) column = byte == '\t' ? column / 4 * 4 + 4 : column + 1;
  return column;
}

// Comment lines never reach the browser; every other line must fit its pane.
void CheckWidths(const fs::path& source, const std::string& utf8Text) {
  std::istringstream lines(utf8Text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.starts_with("//")) continue;
    // Measured after the conversion, since kana take three bytes in UTF-8.
    if (DisplayWidth(StrictCp932(line)) > kMaxColumns) {
      throw std::runtime_error(source.string() + ":" + std::to_string(number) + ": wider than " +
                               std::to_string(kMaxColumns) + " columns");
    }
  }
}

// The names of the entry file's include lines ("f:" in either case).
std::set<std::string> IncludedNames(const std::string& entryText) {
  std::set<std::string> names;
  std::istringstream lines(entryText);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 2 && (line[0] == 'f' || line[0] == 'F') && line[1] == ':') {
      // The rest of the line is the name as it stands, so a trailing space would make it a
      // different file.
      names.insert(line.substr(2));
    }
  }
  return names;
}

constexpr const char* kSeasonsFile = "Seasons.txt";

// The text with `parts[k1]` at the end of every topic whose first keyword is k1.
std::string WithClubParts(const std::string& text,
                          const std::map<std::string, std::string>& parts) {
  std::string out;
  std::string pending;  // the part of the topic being copied
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line == "[*]") {
      // The marker of the next topic ends the one before it, so the held part goes out ahead of
      // the marker.
      out += pending;
      pending.clear();
    }
    if (line.starts_with("k1:")) {
      const auto found = parts.find(line.substr(3));
      if (found != parts.end()) pending = found->second;
    }
    // Reading dropped the line break; putting it back also ends a last line that had none, so an
    // added part starts on its own line.
    out += line + "\n";
  }
  // No marker follows the last topic, so its part is still held here.
  return out + pending;
}

}  // namespace

void WriteHelpFiles(const fs::path& inputDir, const fs::path& txtDataDir,
                    const SeasonHelp& seasons) {
  const fs::path helpDir = inputDir / "help";
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(helpDir)) {
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes the order of writing and the first error
  // repeatable.
  std::sort(sources.begin(), sources.end());
  const std::set<std::string> included = IncludedNames(ReadText(helpDir / "Topics.txt"));
  std::set<std::string> present;
  for (const fs::path& source : sources) present.insert(source.filename().string());
  // Generated rather than read from help/, so it has to be added by hand or its include line would
  // be refused.
  present.insert(kSeasonsFile);
  for (const std::string& name : included) {
    if (!present.contains(name)) throw std::runtime_error("Topics.txt includes missing " + name);
  }
  for (const fs::path& source : sources) {
    const std::string name = source.filename().string();
    if (name != "Topics.txt" && !included.contains(name)) {
      throw std::runtime_error("help/" + name + " is not included by Topics.txt");
    }
    // The widths are checked with the club parts in place, so a line number in an error counts
    // lines of the joined text, not of the source.
    const std::string text = WithClubParts(ReadText(source), seasons.clubParts);
    CheckWidths(source, text);
    WriteCp932File(txtDataDir / name, text);
  }
  CheckWidths(kSeasonsFile, seasons.topics);
  WriteCp932File(txtDataDir / kSeasonsFile, seasons.topics);
}
