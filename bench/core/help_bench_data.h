// SPDX-License-Identifier: GPL-3.0-or-later
// Help documents of any size for the help benchmarks: Shift-JIS keywords and body lines
// of about 76 bytes with two links each.
#pragma once

#include <string>
#include <vector>

namespace helpbench {

// A double-byte kanji-range character, distinct for a below 2000.
inline std::string Kanji(int a) {
  const int trail = 0x40 + a % 180;
  return {static_cast<char>(0x88 + a / 180), static_cast<char>(trail >= 0x7F ? trail + 1 : trail)};
}

inline std::string Keyword(int i) {
  return Kanji(i % 600) + Kanji((i * 7) % 600 + 600) + Kanji(i / 2);
}

// `topics` topics of `linesPerTopic` body lines, each line about 76 bytes with two
// keywords in it; each topic has a first and a second keyword, and a third if asked.
inline std::vector<std::string> FullDocument(int topics, int linesPerTopic,
                                             bool thirdKeys = false) {
  std::vector<std::string> lines;
  for (int t = 0; t < topics; ++t) {
    lines.insert(lines.end(), {"[*]", "k1:" + Keyword(t), "k2:" + Keyword(t + 1000)});
    if (thirdKeys) lines.push_back("k3:" + Keyword(t + 2000));
    lines.push_back("d:");
    for (int r = 0; r < linesPerTopic; ++r) {
      std::string line = "  " + Kanji(1500 + r) + Keyword((t * 13 + r) % topics) + "abc ";
      while (line.size() < 60) line += Kanji(1800 + (t + r + line.size()) % 100);
      line += Keyword((t * 31 + r * 5) % topics) + "(1)";
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace helpbench
