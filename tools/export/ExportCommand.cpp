// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/ExportCommand.h"

#include <algorithm>

namespace {

std::vector<ExportCommand>& Registry() {
  static std::vector<ExportCommand> commands;
  return commands;
}

}  // namespace

const CSeasonData* CommandContext::StoreOf(int year, std::initializer_list<Need> needs) {
  const CSeasonData* store = m_loadStore(year);
  for (const Need& need : needs) {
    if (!store->IsLoaded(need.file, need.comp)) return nullptr;
  }
  return store;
}

const CSeasonData* CommandContext::CompetitionStoreOf(int year, int comp) {
  return StoreOf(year, {{DataFile::kTeams, comp}, {DataFile::kMatches, comp}});
}

const CSeasonData* CommandContext::J1YearStoreOf(int year) {
  return StoreOf(year, {{DataFile::kTeams, kJ1First},
                        {DataFile::kMatches, kJ1First},
                        {DataFile::kMatches, kJ1Second}});
}

const CSeasonData* CommandContext::LeagueStoreOf(int year) {
  return StoreOf(year, {{DataFile::kTeams, kJ1First},
                        {DataFile::kTeams, kJ2},
                        {DataFile::kMatches, kJ1First},
                        {DataFile::kMatches, kJ1Second},
                        {DataFile::kMatches, kJ2}});
}

bool RegisterExportCommand(const ExportCommand& command) {
  Registry().push_back(command);
  return true;
}

std::vector<ExportCommand> ExportCommands() {
  std::vector<ExportCommand> commands = Registry();
  std::sort(commands.begin(), commands.end(),
            [](const ExportCommand& a, const ExportCommand& b) { return a.name < b.name; });
  return commands;
}
