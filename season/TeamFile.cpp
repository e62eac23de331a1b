// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/TeamFile.h"

#include <algorithm>

#include "season/Capacity.h"
#include "season/Fields.h"
#include "season/LineReader.h"

namespace {

// Reads team lines into records and looks up teams by name; the order of this table is the order
// of the fields in a line.
const FieldTarget<TeamRecord> kTeamFields[] = {&TeamRecord::id, &TeamRecord::name,
                                               &TeamRecord::homeGround};

}  // namespace

std::vector<TeamRecord> ParseTeamLines(const Pieces& pieces, int maxTeams) {
  std::vector<TeamRecord> teams;
  std::vector<std::string_view> fields;
  for (const std::string_view line : pieces) {
    if (ClassifyLine(line, false) != LineKind::kData) continue;
    if (static_cast<int>(teams.size()) >= maxTeams) break;
    SplitFields(line, fields);
    FillFields(teams.emplace_back(), kTeamFields, fields);
  }
  return teams;
}

// For example, 9 matches a round give 19 clubs, and 0 matches still give 1.
int ClubLimit(int matchesPerRound) { return std::clamp(2 * matchesPerRound + 1, 1, kMaxTeams); }

TeamRecord FindTeamIn(const std::vector<TeamRecord>& teams, const std::string& name) {
  for (const TeamRecord& team : teams) {
    if (team.name == name) return team;
  }
  return teams.empty() ? TeamRecord{} : teams.front();
}

TeamIds::TeamIds(const std::vector<TeamRecord>& teams)
    : m_none(teams.empty() ? 0 : teams.front().id) {
  // try_emplace keeps the entry already there, so of two teams with one name the first wins, as in
  // FindTeamIn. The keys are views of the teams' own names.
  for (const TeamRecord& team : teams) m_first.try_emplace(team.name, team.id);
}

int32_t TeamIds::Of(std::string_view name) const {
  const auto found = m_first.find(name);
  return found != m_first.end() ? found->second : m_none;
}
