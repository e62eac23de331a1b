// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/TeamFile.h"

#include "season/Capacity.h"
#include "season/Fields.h"
#include "season/LineReader.h"

std::vector<TeamRecord> ParseTeamLines(const Pieces& pieces) {
  std::vector<TeamRecord> teams;
  std::vector<std::string_view> fields;
  for (const std::string_view line : pieces) {
    if (ClassifyLine(line, false) != LineKind::kData) continue;
    if (teams.size() == kMaxTeams) break;
    TeamRecord& team = teams.emplace_back();
    SplitFields(line, fields);
    if (fields.size() > 0) team.id = ParseInt32(fields[0]);
    if (fields.size() > 1) team.name = fields[1];
    if (fields.size() > 2) team.homeGround = fields[2];
  }
  return teams;
}

TeamRecord FindTeamIn(const std::vector<TeamRecord>& teams, const std::string& name) {
  for (const TeamRecord& team : teams) {
    if (team.name == name) return team;
  }
  return teams.empty() ? TeamRecord{} : teams.front();
}

TeamIds::TeamIds(const std::vector<TeamRecord>& teams)
    : m_none(teams.empty() ? 0 : teams.front().id) {
  for (const TeamRecord& team : teams) m_first.try_emplace(team.name, team.id);
}

int32_t TeamIds::Of(std::string_view name) const {
  const auto found = m_first.find(name);
  return found != m_first.end() ? found->second : m_none;
}
