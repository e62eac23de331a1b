// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MatchResultTexts.h"

#include <cstdio>

#include "season/ClubResult.h"
#include "text/Thousands.h"

namespace {

// Shift-JIS bytes of the fixed characters.
constexpr char kMonth[] = "\x8c\x8e";   // 月
constexpr char kDay[] = "\x93\xfa";     // 日
constexpr char kPeople[] = "\x90\x6c";  // 人

std::string Number(const char* format, int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string FilledTo(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string Line(const std::string& text) { return FilledTo(" " + text, kMatchLineWidth); }

// Most records name no assistants (and many no referee): no empty brackets then.
std::string Referees(const MatchRecord& m) {
  if (m.assistant1.empty() && m.assistant2.empty()) return m.referee;
  return m.referee + "(" + m.assistant1 + "," + m.assistant2 + ")";
}

// The V marks the winner of a match decided in extra time; after a shoot-out each
// side's score is followed by its penalties (" 1PK4").
std::string Score(const ClubResult& result) {
  std::string score = Number(" %d", result.goalsFor);
  if (result.decision == Decision::kVgoal && result.Won()) score += "V";
  if (result.decision == Decision::kPenalties) score += Number("PK%d", result.pkFor);
  return FilledTo(score, kMatchScoreWidth);
}

}  // namespace

MatchResultTexts ComposeMatchResultTexts(const MatchRecord& m) {
  MatchResultTexts texts;
  texts.dateTime = Line(Number("%2d", m.month) + kMonth + Number("%2d", m.day) + kDay + "(" +
                        m.weekday + ") " + Number("%2d", m.hour) + ":" + Number("%02d", m.minute));
  texts.stadium = Line(m.stadium);
  texts.weather = Line(m.weather);
  texts.attendance = Line(FormatThousands(m.attendance) + kPeople);
  texts.referees = Line(Referees(m));
  texts.homeScore = Score(HomeResult(m));
  texts.awayScore = Score(AwayResult(m));
  return texts;
}
