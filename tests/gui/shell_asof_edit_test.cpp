// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "shell/AsOfEdit.h"

namespace {

AsOfSeason SeasonOf(int year, LocalDate first, LocalDate last) {
  return {{year, first.month}, {first, last}, {2026, 12, 19}};
}

QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Going to a season that ended before the one shown (2001 to 1993, as a start on a saved
// season does) or after it, the control still shows "最終" for no date, and a day chosen
// then reads back as that day.
TEST(AsOfEditTest, NoDateReadsAsTheWholeSeasonAfterEverySeasonChange) {
  const AsOfSeason s1993 = SeasonOf(1993, {1993, 5, 15}, {1994, 1, 16});
  const AsOfSeason s2001 = SeasonOf(2001, {2001, 3, 10}, {2001, 12, 8});
  const AsOfSeason s2026 = SeasonOf(2026, {2026, 2, 6}, {2026, 6, 7});
  CAsOfEdit edit;
  for (const AsOfSeason* season : {&s2001, &s1993, &s2026, &s1993, &s2001}) {
    edit.ShowSeason(*season, std::nullopt);
    EXPECT_EQ(edit.text(), U("最終")) << season->calendar.year;
    EXPECT_EQ(edit.AsOf(), std::nullopt) << season->calendar.year;
  }
  edit.ShowSeason(s1993, MonthDay{7, 14});
  EXPECT_EQ(edit.text(), U("7月14日"));
  edit.ShowSeason(s2001, std::nullopt);
  EXPECT_EQ(edit.text(), U("最終"));
}
