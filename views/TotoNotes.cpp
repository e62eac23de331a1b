// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TotoNotes.h"

#include "season/SeasonData.h"

// Gathers the texts the toto windows show besides their rows; without a season every text stays
// empty.
TotoNotes ComposeTotoNotes(const CSeasonData* season) {
  TotoNotes notes;
  if (!season) return notes;
  if (!season->GetTotoSampleNote().empty()) {
    notes.captionMark = "（見本）";
    notes.sampleLine = season->GetTotoSampleNote();
  }
  // Tested apart from the sample note, so a sample season without rounds gets all three texts.
  if (season->GetTotoRoundCount() == 0) {
    notes.emptyList = "この基本フォルダーの Data/" + std::to_string(season->GetYear()) +
                      "Toto.txt には toto の回が入っていません。\n"
                      "見本の回は、配布物の examples/toto-sample を基本フォルダーにして\n"
                      "起動すると見られます (ヘルプの「totoの見本」)。";
  }
  return notes;
}
