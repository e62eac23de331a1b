// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of kelvora-export. Each command file registers its commands with a
// line such as
//   const bool kRegistered = RegisterExportCommand({"teams", "COMP", 1, 1, RunTeams});
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class CSeasonData;

constexpr int kExitOk = 0;
constexpr int kExitUnreadable = 1;  // a data file could not be read
constexpr int kExitUsage = 2;

class CommandContext {
 public:
  CommandContext(std::vector<std::string> args, std::ostream& out, std::ostream& err,
                 std::function<const CSeasonData*()> loadStore)
      : args(std::move(args)), out(out), err(err), m_loadStore(std::move(loadStore)) {}

  // Loads the season on first use; nullptr once the unreadable files are reported,
  // and the command then returns kExitUnreadable.
  const CSeasonData* Store() { return m_loadStore(); }

  const std::vector<std::string> args;  // the words after the command's name
  std::ostream& out;
  std::ostream& err;

 private:
  std::function<const CSeasonData*()> m_loadStore;
};

struct ExportCommand {
  std::string_view name;
  std::string_view arguments;  // shown in the usage text after the name
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;  // SIZE_MAX: no limit
  // Returns the exit status; on kExitUsage the command has said why on ctx.err.
  int (*run)(CommandContext& ctx) = nullptr;
};

bool RegisterExportCommand(const ExportCommand& command);

// Every registered command, by name.
std::vector<ExportCommand> ExportCommands();
