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
