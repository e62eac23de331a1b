// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/CupFile.h"

#include "season/Fields.h"
#include "season/LineReader.h"

namespace {

const FieldTarget<CupMatch> kMatchFields[] = {
    &CupMatch::stage,         &CupMatch::month,          &CupMatch::day,
    &CupMatch::weekday,       &CupMatch::hour,           &CupMatch::minute,
    &CupMatch::homeTeam,      &CupMatch::awayTeam,       &CupMatch::stadium,
    &CupMatch::attendance,    &CupMatch::homeGoals,      &CupMatch::awayGoals,
    &CupMatch::extraTime,     &CupMatch::homeExtraGoals, &CupMatch::awayExtraGoals,
    &CupMatch::homePenalties, &CupMatch::awayPenalties};

}  // namespace

std::vector<CupMatch> ParseCupLines(const std::vector<std::string>& pieces) {
  std::vector<CupMatch> matches;
  std::string competition;
  bool headerRead = false;
  ForEachBlockLine(
      pieces, kMaxCupBlocks,
      [&](std::size_t) {
        competition.clear();
        headerRead = false;
      },
      [&](const std::string& line) {
        const auto fields = SplitFields(line);
        if (!headerRead) {
          if (!fields.empty()) competition = fields[0];
          headerRead = true;
        } else if (matches.size() < kMaxCupMatches) {
          CupMatch& match = matches.emplace_back();
          match.competition = competition;
          FillFields(match, kMatchFields, fields);
        }
      });
  return matches;
}
