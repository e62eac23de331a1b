// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/MatchFile.h"

#include <algorithm>

#include "season/Capacity.h"
#include "season/Fields.h"
#include "season/LineReader.h"
#include "season/TeamFile.h"

namespace {

using IntField = int32_t MatchRecord::*;

// Field k of a match line goes to kLineFields[k].
const FieldTarget<MatchRecord> kLineFields[] = {
    &MatchRecord::month,      &MatchRecord::day,       &MatchRecord::weekday,
    &MatchRecord::hour,       &MatchRecord::minute,    &MatchRecord::homeTeam,
    &MatchRecord::awayTeam,   &MatchRecord::stadium,   &MatchRecord::weather,
    &MatchRecord::attendance, &MatchRecord::referee,   &MatchRecord::assistant1,
    &MatchRecord::assistant2, &MatchRecord::homeGoals, &MatchRecord::awayGoals,
    &MatchRecord::minutes,    &MatchRecord::totoNo,    &MatchRecord::homePk,
    &MatchRecord::awayPk,     &MatchRecord::decision,  &MatchRecord::year,
};
// The order is that of the header line's fields. The same list says which members are copied from
// the header into each match.
const IntField kHeaderFields[] = {&MatchRecord::league, &MatchRecord::header1,
                                  &MatchRecord::roundNo, &MatchRecord::totoRound,
                                  &MatchRecord::roundDone};

// Fills the list's slots from the lines of one file. StartBlock must come before the first
// ReadLine, as it sets the block that match lines are stored in; ForEachBlockLine keeps to that
// order.
class MatchFileParser {
 public:
  MatchFileParser(MatchList& list, const std::vector<TeamRecord>& j1Teams,
                  const std::vector<TeamRecord>& j2Teams)
      : m_list(list), m_j1Teams(j1Teams), m_j2Teams(j2Teams) {}

  void StartBlock(std::size_t block) {
    // Points into the records, which must therefore have their full size already and not be
    // resized while parsing. Block 2 with 9 matches per round starts at slot 18.
    m_block = &m_list.records[block * m_list.perRound];
    // A fresh header keeps a short header line from inheriting values of the round before.
    m_header = MatchRecord{};
    m_headerRead = false;
    m_matchLines = 0;
  }

  void ReadLine(std::string_view line) {
    SplitFields(line, m_fields);
    if (!m_headerRead) {
      const std::size_t count = std::min(m_fields.size(), std::size(kHeaderFields));
      for (std::size_t k = 0; k < count; ++k) m_header.*kHeaderFields[k] = ParseInt32(m_fields[k]);
      m_headerRead = true;
    } else if (m_matchLines < m_list.perRound) {
      // The slot is used up even when the line turns out to hold no field, so later matches keep
      // their position in the block.
      ReadMatch(m_fields, m_block[m_matchLines++]);
    }
  }

 private:
  void ReadMatch(const std::vector<std::string_view>& fields, MatchRecord& match) const {
    // A line without any ";" leaves its slot an empty record, without even the header's values.
    if (fields.empty()) return;
    for (IntField field : kHeaderFields) match.*field = m_header.*field;
    const std::size_t count = FillFields(match, kLineFields, fields);
    // Team names are fields 5 and 6, so an id is looked up only if the line reached that name;
    // otherwise it keeps its default.
    if (count > 5) match.homeId = Resolve(match.homeTeam);
    if (count > 6) match.awayId = Resolve(match.awayTeam);
  }

  int32_t Resolve(const std::string& name) const {
    // The league comes from the block's header, which has been read by the time a match line gets
    // here.
    return (m_header.league == 1 ? m_j1Teams : m_j2Teams).Of(name);
  }

  MatchList& m_list;
  const TeamIds m_j1Teams;
  const TeamIds m_j2Teams;
  MatchRecord* m_block = nullptr;
  MatchRecord m_header;
  bool m_headerRead = false;
  int m_matchLines = 0;
  // Kept between lines to reuse its room; the views in it belong to the current line only.
  std::vector<std::string_view> m_fields;
};

}  // namespace

MatchList ParseMatchLines(const Pieces& pieces, int perRound,
                          const std::vector<TeamRecord>& j1Teams,
                          const std::vector<TeamRecord>& j2Teams) {
  MatchList list;
  list.perRound = perRound;
  // Rounds are capped so that all slots stay within kMaxMatchSlots; `perRound` must be above 0, as
  // it divides here.
  list.roundCount =
      static_cast<int>(std::min<std::size_t>(CountMarkers(pieces), kMaxMatchSlots / perRound));
  list.records.resize(static_cast<std::size_t>(list.roundCount) * perRound);
  MatchFileParser parser(list, j1Teams, j2Teams);
  // Passing roundCount as the block limit keeps StartBlock within the records sized above.
  ForEachBlockLine(
      pieces, list.roundCount, [&](std::size_t block) { parser.StartBlock(block); },
      [&](std::string_view line) { parser.ReadLine(line); });
  // Has to wait until parsing is done, since it searches the round numbers stored in the slots.
  list.IndexRounds();
  return list;
}
