// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/CupFile.h"

#include "season/Fields.h"
#include "season/LineReader.h"

namespace {

// Reads cup matches block by block: the first line of a block gives the competition name, and each
// later line fills one match through this table. Its order is the file's column order, so moving
// an entry shifts values into other members.
const FieldTarget<CupMatch> kMatchFields[] = {
    &CupMatch::stage,         &CupMatch::month,          &CupMatch::day,
    &CupMatch::weekday,       &CupMatch::hour,           &CupMatch::minute,
    &CupMatch::homeTeam,      &CupMatch::awayTeam,       &CupMatch::stadium,
    &CupMatch::attendance,    &CupMatch::homeGoals,      &CupMatch::awayGoals,
    &CupMatch::extraTime,     &CupMatch::homeExtraGoals, &CupMatch::awayExtraGoals,
    &CupMatch::homePenalties, &CupMatch::awayPenalties};

}  // namespace

std::vector<CupMatch> ParseCupLines(const Pieces& pieces) {
  std::vector<CupMatch> matches;
  std::string competition;
  bool headerRead = false;
  std::vector<std::string_view> fields;
  ForEachBlockLine(
      pieces, kMaxCupBlocks,
      [&](std::size_t) {
        // Without this reset a block with an empty header would inherit the name of the one
        // before.
        competition.clear();
        headerRead = false;
      },
      [&](std::string_view line) {
        SplitFields(line, fields);
        if (!headerRead) {
          if (!fields.empty()) competition = fields[0];
          headerRead = true;
        } else if (matches.size() < kMaxCupMatches) {
          CupMatch& match = matches.emplace_back();
          // The name comes from the header, not from a column, so the table has no entry for it.
          match.competition = competition;
          FillFields(match, kMatchFields, fields);
        }
      });
  return matches;
}
