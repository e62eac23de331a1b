// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/export/ExportCommand.h"

#include <algorithm>

namespace {

// Holds the list of commands that registration fills and lists them in name order, and decides
// whether a season's store has the files a command prints from. The list is a function-local
// static because commands register while namespace-scope constants are initialised, in no fixed
// order between source files; the first call builds it. Each store method gathers needs for one
// season and ends in Checked, which gives back the store or nullptr.
std::vector<ExportCommand>& Registry() {
  static std::vector<ExportCommand> commands;
  return commands;
}

}  // namespace

const CSeasonData* CommandContext::Checked(const CSeasonData* store,
                                           const std::vector<Need>& needs) const {
  for (const Need& need : needs) {
    if (!store->IsLoaded(need.file, need.comp)) return nullptr;
  }
  return store;
}

const CSeasonData* CommandContext::StoreOf(const SeasonKey& key,
                                           std::initializer_list<Need> needs) {
  return Checked(m_loadStore(key), needs);
}

const CSeasonData* CommandContext::CompetitionStoreOf(const SeasonKey& key, int comp) {
  return StoreOf(key, {{DataFile::kTeams, comp}, {DataFile::kMatches, comp}});
}

const CSeasonData* CommandContext::J1YearStoreOf(const SeasonKey& key) {
  const CSeasonData* store = m_loadStore(key);
  const std::vector<int> stages = store->GetSeason().StagesOf("J1");
  std::vector<Need> needs;
  // The year table takes one team list, that of the first stage, while every stage's matches are
  // needed; without stages nothing is checked.
  if (!stages.empty()) needs.push_back({DataFile::kTeams, stages.front()});
  for (int stage : stages) needs.push_back({DataFile::kMatches, stage});
  return Checked(store, needs);
}

const CSeasonData* CommandContext::LeagueStoreOf(const SeasonKey& key) {
  const CSeasonData* store = m_loadStore(key);
  const SeasonDescription& season = store->GetSeason();
  std::vector<Need> needs;
  for (int comp = 0; comp < season.CompetitionCount(); ++comp) {
    // A competition that uses another's team list is skipped, as the owner's file is already asked
    // for.
    if (season.TeamListOf(comp) == comp) needs.push_back({DataFile::kTeams, comp});
  }
  for (int comp = 0; comp < season.CompetitionCount(); ++comp)
    needs.push_back({DataFile::kMatches, comp});
  return Checked(store, needs);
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
