// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ClubResult.h"

#include "season/Standings.h"
#include "text/Utf8.h"

ClubResult ResultFor(const MatchRecord& match, const std::string& club) {
  const bool home = match.homeTeam == club;
  ClubResult result;
  result.goalsFor = home ? match.homeGoals : match.awayGoals;
  result.goalsAgainst = home ? match.awayGoals : match.homeGoals;
  result.extraTimeDecided = DecidedInExtraTime(match);
  return result;
}

std::string ResultMark(const ClubResult& result) {
  static const std::string kWin = Utf8ToCp932("○"), kLoss = Utf8ToCp932("●"),
                           kDraw = Utf8ToCp932("△");
  if (result.goalsFor > result.goalsAgainst) return kWin;
  return result.goalsFor < result.goalsAgainst ? kLoss : kDraw;
}

std::string ClubScore(const ClubResult& result) {
  const bool won = result.goalsFor > result.goalsAgainst;
  const char* forMark = result.extraTimeDecided && won ? "V" : "";
  const char* againstMark = result.extraTimeDecided && !won ? "V" : "";
  return std::to_string(result.goalsFor) + forMark + "-" + std::to_string(result.goalsAgainst) +
         againstMark;
}

std::string ResultCell(const ClubResult& result) { return ResultMark(result) + ClubScore(result); }
