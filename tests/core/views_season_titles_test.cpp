// SPDX-License-Identifier: GPL-3.0-or-later
// The titles of the data views of seasons other than 2001.
#include <gtest/gtest.h>

#include "views/ViewTitles.h"

namespace {

// Checks how view titles are read: ResolveViewTitle splits a title into kind, competition and
// year, and DataViewTitleOf cuts the round note from an extended title. Both depend on the year
// being one the program holds for that view; otherwise the first gives kNone with zeros and the
// second returns its input unchanged.
TEST(SeasonTitlesTest, EveryHeldSeasonHasTheTitlesOf2001WithItsYear) {
  struct Case {
    const char* title;
    SeasonViewKind kind;
    int comp;
    int year;
  };
  // The forecast list has no year in its title and resolves to 2001, so the same title with 1999
  // in front is refused.
  const Case cases[] = {
      {"2001J11st対戦表", SeasonViewKind::kMatches, 0, 2001},
      {"1999J11st対戦表", SeasonViewKind::kMatches, 0, 1999},
      {"2015J2順位表", SeasonViewKind::kStandings, 2, 2015},
      {"2016J12nd順位表", SeasonViewKind::kStandings, 1, 2016},
      {"2003TOTOの結果", SeasonViewKind::kToto, 0, 2003},
      {"TOTOの予想リスト", SeasonViewKind::kToto, 0, 2001},
      // Years the program does not hold, and near misses.
      {"1998J2順位表", SeasonViewKind::kNone, 0, 0},
      {"2005J11st対戦表", SeasonViewKind::kNone, 0, 0},
      {"999J2順位表", SeasonViewKind::kNone, 0, 0},
      {"19999J2順位表", SeasonViewKind::kNone, 0, 0},
      {"1999", SeasonViewKind::kNone, 0, 0},
      {"1999TOTOの予想リスト", SeasonViewKind::kNone, 0, 0},
  };
  for (const Case& c : cases) {
    const SeasonViewTitle view = ResolveViewTitle(c.title);
    EXPECT_EQ(view.kind, c.kind) << c.title;
    EXPECT_EQ(view.comp, c.comp) << c.title;
    EXPECT_EQ(view.year, c.year) << c.title;
  }
}

TEST(SeasonTitlesTest, ExtendedTitleOfAnotherSeasonStandsForItsDataViewTitle) {
  EXPECT_EQ(DataViewTitleOf("2015J2対戦表 (第42節 11月23日終了時)"), "2015J2対戦表");
  EXPECT_EQ(DataViewTitleOf("1999J12nd順位表 (第1節  8月 7日終了時)"), "1999J12nd順位表");
  // No data view has this title, so the note in brackets stays.
  EXPECT_EQ(DataViewTitleOf("1998J2対戦表 (第1節  3月14日終了時)"),
            "1998J2対戦表 (第1節  3月14日終了時)");
  EXPECT_EQ(DataViewTitleOf("2004TOTOの結果 (第1節)"), "2004TOTOの結果 (第1節)");
}

}  // namespace
