// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/ClubResult.h"

#include "text/Utf8.h"

// Turns a match record into one club's view of it, and that view into points and text. DecisionOf
// settles first how the match ended; Outcome then reads goals and shoot-out, and the points and
// marks build on both, so tables and texts agree.
int ClubResult::Outcome() const {
  if (goalsFor != goalsAgainst) return goalsFor > goalsAgainst ? 1 : -1;
  if (decision != Decision::kPenalties) return 0;
  // DecisionOf gives kPenalties only when the shoot-out scores differ, so not having more means a
  // loss.
  return pkFor > pkAgainst ? 1 : -1;
}

Decision DecisionOf(const MatchRecord& match) {
  const bool level = match.homeGoals == match.awayGoals;
  switch (match.decision) {
    case kDecisionPenalties:
      // A stated shoot-out needs level goals and unequal penalties; 1-1 with penalties 0-0 becomes
      // a regular draw.
      return level && match.homePk != match.awayPk ? Decision::kPenalties : Decision::kRegular;
    case kDecisionVgoal:
      return level ? Decision::kRegular : Decision::kVgoal;
    case kDecisionRegular:
      return Decision::kRegular;
    default:
      // Without a stated decision the minutes tell: 80 is cut short, 2-1 after 105 is a V-goal,
      // and 1-1 after 120 stays a regular draw.
      if (match.minutes < 90) return Decision::kCutShort;
      return match.minutes > 90 && !level ? Decision::kVgoal : Decision::kRegular;
  }
}

ClubResult HomeResult(const MatchRecord& match) {
  return {match.homeGoals, match.awayGoals, match.homePk, match.awayPk, DecisionOf(match)};
}

ClubResult AwayResult(const MatchRecord& match) {
  return {match.awayGoals, match.homeGoals, match.awayPk, match.homePk, DecisionOf(match)};
}

ClubResult ResultFor(const MatchRecord& match, const std::string& club) {
  // A name that is not the home team's gets the away result, so the caller must pass one of the
  // match's two clubs.
  return match.homeTeam == club ? HomeResult(match) : AwayResult(match);
}

int PointsOf(const ClubResult& result, const PointRules& points) {
  const int outcome = result.Outcome();
  // Draws leave before the switch, so a level match that was cut short still earns the draw
  // points.
  if (outcome == 0) return points.draw;
  switch (result.decision) {
    case Decision::kPenalties:
      return outcome > 0 ? points.penaltyWin : points.penaltyLoss;
    case Decision::kVgoal:
      // Only the winner's points differ after a V-goal; the loser gets the same as for a regular
      // loss.
      return outcome > 0 ? points.extraTimeWin : points.loss;
    case Decision::kCutShort:
      return outcome > 0 ? 0 : points.loss;
    default:
      return outcome > 0 ? points.win : points.loss;
  }
}

std::string ResultMark(const ClubResult& result) {
  // Converted once, on the first call, to match the encoding of the data texts.
  static const std::string kWin = Utf8ToCp932("○"), kLoss = Utf8ToCp932("●"),
                           kDraw = Utf8ToCp932("△");
  const int outcome = result.Outcome();
  return outcome > 0 ? kWin : outcome < 0 ? kLoss : kDraw;
}

std::string ClubScore(const ClubResult& result) {
  const bool vgoal = result.decision == Decision::kVgoal;
  // The V stands behind the winner's goals, so the same match reads "2V-1" for one club and "1-2V"
  // for the other.
  const char* forMark = vgoal && result.Won() ? "V" : "";
  const char* againstMark = vgoal && result.Lost() ? "V" : "";
  const char* shootOut = result.decision == Decision::kPenalties ? "PK" : "";
  return std::to_string(result.goalsFor) + forMark + "-" + std::to_string(result.goalsAgainst) +
         againstMark + shootOut;
}

std::string ResultCell(const ClubResult& result) { return ResultMark(result) + ClubScore(result); }

std::string MatchScore(const MatchRecord& match) {
  std::string score = std::to_string(match.homeGoals) + "-" + std::to_string(match.awayGoals);
  if (DecisionOf(match) == Decision::kPenalties)
    score += "(PK" + std::to_string(match.homePk) + "-" + std::to_string(match.awayPk) + ")";
  return score;
}
