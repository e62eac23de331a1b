// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/TotoFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "season/Fields.h"
#include "season/LineReader.h"

namespace {

// Turns the lines of a toto file into rounds and their matches. One pass looks for the sample note
// and another counts the block markers, so that both result arrays have their final size before
// any block is read. Each block then gets its own BlockParser, which writes straight into those
// arrays: first the header, in the field order of this table, then the vote lines, each joined to
// a league match whose score feeds the round's tallies.
int32_t TotoRound::*const kHeaderFields[] = {
    &TotoRound::totoRound,    &TotoRound::j1RoundNo,    &TotoRound::j2RoundNo,
    &TotoRound::totalUnits,   &TotoRound::totalSlips,   &TotoRound::carryOver,
    &TotoRound::prize1Count,  &TotoRound::prize1Amount, &TotoRound::prize2Count,
    &TotoRound::prize2Amount, &TotoRound::prize3Count,  &TotoRound::prize3Amount};

struct Tallies {
  int32_t home = 0, draw = 0, away = 0, sum = 0;
};

class BlockParser {
 public:
  BlockParser(TotoRound& round, TotoMatch* matches, const MatchList& j1First, const MatchList& j2)
      : m_round(round), m_matches(matches), m_j1(j1First), m_j2(j2) {}

  void ReadLine(const std::vector<std::string_view>& fields) {
    if (!m_headerRead) {
      // A short header fills only the leading fields, and surplus fields are ignored.
      const std::size_t count = std::min(fields.size(), std::size(kHeaderFields));
      for (std::size_t k = 0; k < count; ++k) m_round.*kHeaderFields[k] = ParseInt32(fields[k]);
      m_headerRead = true;
    } else if (m_matchLines < kTotoMatchesPerRound) {
      ReadMatch(fields, m_matches[m_matchLines++]);
    }
    // Nothing signals the end of a block, so the totals are stored after every line and are right
    // wherever the block stops.
    m_round.homeWinCount = m_tallies.home;
    m_round.drawCount = m_tallies.draw;
    m_round.awayWinCount = m_tallies.away;
    m_round.resultSum = m_tallies.sum;
  }

 private:
  void ReadMatch(const std::vector<std::string_view>& fields, TotoMatch& match) {
    if (fields.empty()) return;
    match.totoRound = m_round.totoRound;
    // The number must be set before the joins, which search by it; the match may be in either
    // list, so both are searched.
    match.totoNo = ParseInt32(fields[0]);
    Join(m_j1, m_round.j1RoundNo, match);
    Join(m_j2, m_round.j2RoundNo, match);
    int32_t TotoMatch::*const votes[] = {&TotoMatch::homeVotes, &TotoMatch::drawVotes,
                                         &TotoMatch::awayVotes};
    int32_t TotoMatch::*const rates[] = {&TotoMatch::homeRate, &TotoMatch::drawRate,
                                         &TotoMatch::awayRate};
    // Field 0 is the number, so fields 1 to 3 go to votes 0 to 2; a short line leaves the
    // remaining votes and rates untouched.
    for (std::size_t k = 1; k < std::min<std::size_t>(fields.size(), 4); ++k) {
      match.*votes[k - 1] = ParseInt32(fields[k]);
      match.*rates[k - 1] = VoteRate(match.*votes[k - 1], m_round.totalUnits);
    }
  }

  // Looks for the designated match among the matches of round `roundNo` of `list`;
  // a round number outside the list searches nothing.
  void Join(const MatchList& list, int32_t roundNo, TotoMatch& match) {
    if (roundNo < 1 || roundNo > list.roundCount) return;
    // Rounds lie one after another with perRound slots each: with 8 a round, round 3 starts at
    // slot 16.
    const int first = (roundNo - 1) * list.perRound;
    for (int l = 0; l < list.perRound && first + l < list.SlotCount(); ++l) {
      const MatchRecord& m = list.records[first + l];
      if (m.totoRound == m_round.totoRound && m.totoNo == match.totoNo) {
        Take(m, match);
        return;
      }
    }
  }

  void Take(const MatchRecord& m, TotoMatch& match) {
    match.homeTeam = m.homeTeam;
    match.awayTeam = m.awayTeam;
    match.stadium = m.stadium;
    match.homeGoals = m.homeGoals;
    match.awayGoals = m.awayGoals;
    if (m.homeGoals > m.awayGoals) {
      match.result = 1;
      ++m_tallies.home;
    } else if (m.awayGoals > m.homeGoals) {
      match.result = 2;
      ++m_tallies.away;
    } else {
      match.result = 0;
      // Equal goals always give result 0, but they count as a draw only in a round with units
      // sold.
      if (m_round.totalUnits != 0) ++m_tallies.draw;
    }
    // Results 1, 0 and 2 add up to 3; a draw adds nothing.
    m_tallies.sum += match.result;
    match.prediction = 0;
  }

  TotoRound& m_round;
  TotoMatch* m_matches;
  const MatchList& m_j1;
  const MatchList& m_j2;
  bool m_headerRead = false;
  int m_matchLines = 0;
  Tallies m_tallies;
};

// The note of the "SAMPLE;<note>;" line before the first block, if there is one.
std::string SampleNote(const Pieces& pieces) {
  std::vector<std::string_view> fields;
  for (const std::string_view line : pieces) {
    const LineKind kind = ClassifyLine(line, true);
    // Stops at the first marker, so a SAMPLE line inside a block is never taken for the note.
    if (kind == LineKind::kMarker) break;
    if (kind != LineKind::kData) continue;
    SplitFields(line, fields);
    if (fields.size() >= 2 && fields[0] == "SAMPLE") return std::string(fields[1]);
  }
  return {};
}

}  // namespace

int32_t VoteRate(int32_t votes, int32_t totalUnits) {
  if (votes == 0 || totalUnits == 0) return 0;
  // 1 vote of 3 gives 3333.33, cut to 3333. The clamp comes before the cast because converting a
  // double outside the int32_t range is undefined.
  const double rate = std::trunc(votes * 100.0 / totalUnits * 100.0);
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::clamp(rate, kMin, kMax));
}

TotoData ParseTotoLines(const Pieces& pieces, const MatchList& j1First, const MatchList& j2) {
  TotoData toto;
  toto.sampleNote = SampleNote(pieces);
  // Markers past the limit get no round. The arrays must not grow after this, as the parser keeps
  // a reference and a pointer into them.
  toto.rounds.resize(std::min<std::size_t>(CountMarkers(pieces), kMaxTotoRounds));
  toto.matches.resize(toto.rounds.size() * kTotoMatchesPerRound);
  std::optional<BlockParser> parser;
  std::vector<std::string_view> fields;
  ForEachBlockLine(
      pieces, toto.rounds.size(),
      [&](std::size_t a) {
        // A new parser per block resets the header flag, the line count and the tallies; block 2
        // writes its matches from index 26.
        parser.emplace(toto.rounds[a], &toto.matches[a * kTotoMatchesPerRound], j1First, j2);
      },
      [&](std::string_view line) {
        SplitFields(line, fields);
        parser->ReadLine(fields);
      });
  return toto;
}
