// SPDX-License-Identifier: GPL-3.0-or-later
// What the toto windows say about their data besides the rows: the caption mark and
// the line of a sample file, and the note inside a list without toto rounds.
#pragma once

#include <string>

class CSeasonData;

struct TotoNotes {
  std::string captionMark;  // UTF-8: "（見本）" after the caption of a sample's window
  std::string sampleLine;   // Shift-JIS: the sample file's own note, shown above the list
  std::string emptyList;    // UTF-8 lines: the note inside a list without toto rounds
};

// The notes for the toto windows of `season` (none without a store).
TotoNotes ComposeTotoNotes(const CSeasonData* season);
