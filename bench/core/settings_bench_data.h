// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-kept part of a large settings file, for the settings benchmarks.
#pragma once

#include <string>

namespace settingsbench {

// `sections` sections of foreign keys and comments, about 100 bytes each, CR LF.
inline std::string ForeignSections(int sections) {
  std::string text;
  for (int i = 0; i < sections; ++i) {
    text +=
        "\r\n[Foreign section " + std::to_string(i) +
        "]\r\nfirst key=a value of some length, kept as it is\r\nsecond=" + std::to_string(i * 7) +
        "\r\n; a comment\r\n";
  }
  return text;
}

}  // namespace settingsbench
