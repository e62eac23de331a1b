// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the hypertext tests: a temporary TxtData folder, a recording platform
// and a document loaded from lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/HyperText.h"
#include "support/HelpTxtData.h"
#include "support/RecordingPlatform.h"

class HyperTextTest : public ::testing::Test {
 protected:
  // Writes Topics.txt (and nothing else) and loads it.
  void LoadLines(const std::vector<std::string>& lines) {
    ASSERT_EQ(doc.Load(files.Write("Topics.txt", lines)), 0);
  }
  std::vector<std::string> DocLines() const {
    std::vector<std::string> lines;
    for (int n = 0; n < doc.GetLineCount(); ++n) lines.push_back(doc.GetLine(n));
    return lines;
  }
  std::vector<std::string> SortedK1() const {
    std::vector<std::string> keys;
    for (int i = 0; i < doc.GetK1Count(); ++i) keys.push_back(doc.GetSortedK1(i));
    return keys;
  }

  RecordingPlatform platform;
  HelpTxtData files;
  CHyperText doc;
};
