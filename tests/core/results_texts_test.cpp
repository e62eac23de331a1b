// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "results/MatchResultTexts.h"

namespace {

// Shift-JIS bytes of the characters the texts contain.
const std::string kMonth = "\x8c\x8e";     // 月
const std::string kDay = "\x93\xfa";       // 日
const std::string kPeople = "\x90\x6c";    // 人
const std::string kSaturday = "\x93\x79";  // 土

// `width` counts bytes, so a double-byte character takes two. The text must not be longer than
// `width`, because the unsigned difference would wrap round to a huge count.
std::string Filled(std::string text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

// Sets only what the score texts depend on; the other fields keep their defaults.
MatchRecord Scored(int homeGoals, int awayGoals, int minutes) {
  MatchRecord match;
  match.homeGoals = homeGoals;
  match.awayGoals = awayGoals;
  match.minutes = minutes;
  return match;
}

TEST(ResultsTexts, DateAndKickOffFilledToLineWidth) {
  MatchRecord match;
  match.month = 3;
  match.day = 10;
  match.weekday = kSaturday;
  match.hour = 15;
  match.minute = 5;
  // The month is padded to two places after the line's leading blank, which gives two blanks
  // before the 3. The text takes 19 bytes, so 16 blanks follow.
  EXPECT_EQ(
      ComposeMatchResultTexts(match).dateTime,
      Filled(" " + std::string(" 3") + kMonth + "10" + kDay + "(" + kSaturday + ") 15:05", 35));

  // A kick-off that is not fixed yet (hour 0) still shows as 0:00.
  match.month = 11;
  match.day = 3;
  match.hour = 0;
  match.minute = 0;
  // Day and hour are padded with a blank and the minutes with a zero, hence the two blanks before
  // "0:00".
  EXPECT_EQ(ComposeMatchResultTexts(match).dateTime,
            Filled(" 11" + kMonth + " 3" + kDay + "(" + kSaturday + ")  0:00", 35));
}

TEST(ResultsTexts, AttendanceWithThousandsSeparatorAndPeopleMark) {
  MatchRecord match;
  match.attendance = 35240;
  EXPECT_EQ(ComposeMatchResultTexts(match).attendance, Filled(" 35,240" + kPeople, 35));
  match.attendance = 0;
  // An attendance of 0 is shown as a number and does not leave the line blank.
  EXPECT_EQ(ComposeMatchResultTexts(match).attendance, Filled(" 0" + kPeople, 35));
}

TEST(ResultsTexts, LineTextsFilledOnlyWhenShorterThanLineWidth) {
  struct Case {
    std::size_t stadiumBytes;
    // The leading blank counts towards the 35 bytes: 33 bytes of name get one blank at the end, 34
    // fill the line exactly, and 40 give 41 because a long text is not cut.
    std::size_t expectedBytes;
  } const cases[] = {{0, 35}, {10, 35}, {33, 35}, {34, 35}, {40, 41}};
  for (const Case& c : cases) {
    MatchRecord match;
    match.stadium = std::string(c.stadiumBytes, 'S');
    const std::string text = ComposeMatchResultTexts(match).stadium;
    EXPECT_EQ(text.size(), c.expectedBytes) << c.stadiumBytes;
    EXPECT_EQ(text.substr(0, 1 + c.stadiumBytes), " " + match.stadium) << c.stadiumBytes;
  }

  // A Shift-JIS text of 35 bytes with its blank (17 double-byte characters) is unchanged.
  MatchRecord match;
  // 17 characters of two bytes and the leading blank make exactly 35, so nothing may be added.
  for (int i = 0; i < 17; ++i) match.stadium += kPeople;
  EXPECT_EQ(ComposeMatchResultTexts(match).stadium, " " + match.stadium);
}

TEST(ResultsTexts, WeatherAndReferees) {
  MatchRecord match;
  match.weather = "Fine";
  const MatchResultTexts texts = ComposeMatchResultTexts(match);
  EXPECT_EQ(texts.weather, Filled(" Fine", 35));
  struct Case {
    const char* referee;
    const char* assistant1;
    const char* assistant2;
    const char* expected;
  } const cases[] = {
      {"Okada", "Hiroshima", "Shiota", " Okada(Hiroshima,Shiota)"},
      {"Okada", "", "", " Okada"},
      {"", "", "", " "},
      {"Okada", "Hiroshima", "", " Okada(Hiroshima,)"},
      {"", "", "Shiota", " (,Shiota)"},
  };
  // The brackets depend on the assistants alone: one name is enough to show them with the comma,
  // even without a referee, and they go only when both are empty.
  for (const Case& c : cases) {
    match.referee = c.referee;
    match.assistant1 = c.assistant1;
    match.assistant2 = c.assistant2;
    EXPECT_EQ(ComposeMatchResultTexts(match).referees, Filled(c.expected, 35)) << c.expected;
  }
}

TEST(ResultsTexts, ScoresMarkOnlyTheExtraTimeWinner) {
  // The V needs more than 90 minutes and a winner: 91 minutes at 10-9 gives it, 90 minutes at 3-0
  // and 120 minutes at 1-1 do not. The text stays six bytes wide, so the mark takes the place of
  // one blank.
  struct Case {
    const char* name;
    MatchRecord match;
    const char* home;
    const char* away;
  } const cases[] = {
      {"home wins in extra time", Scored(2, 1, 105), " 2V   ", " 1    "},
      {"away wins in extra time", Scored(0, 1, 97), " 0    ", " 1V   "},
      {"draw after extra time", Scored(1, 1, 120), " 1    ", " 1    "},
      {"win in 90 minutes", Scored(3, 0, 90), " 3    ", " 0    "},
      {"not played yet", Scored(0, 0, 0), " 0    ", " 0    "},
      {"two-digit score", Scored(10, 9, 91), " 10V  ", " 9    "},
  };
  for (const Case& c : cases) {
    const MatchResultTexts texts = ComposeMatchResultTexts(c.match);
    EXPECT_EQ(texts.homeScore, c.home) << c.name;
    EXPECT_EQ(texts.awayScore, c.away) << c.name;
  }
}

}  // namespace
