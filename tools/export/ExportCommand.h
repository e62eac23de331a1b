// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of kelvora-export. Each command file registers its commands with a
// line such as
//   const bool kRegistered = RegisterExportCommand({"teams", "COMP", 1, 1, RunTeams});
#pragma once

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "season/SeasonCatalog.h"
#include "season/SeasonData.h"
#include "season/SeasonKey.h"

constexpr int kExitOk = 0;
constexpr int kExitUnreadable = 1;  // a data file the command prints from could not be read
constexpr int kExitUsage = 2;

class CommandContext {
 public:
  // `loadStore` gives the store of a season the program holds, loading it on first use.
  CommandContext(std::vector<std::string> args, std::ostream& out, std::ostream& err,
                 SeasonKey season, std::function<const CSeasonData*(const SeasonKey&)> loadStore,
                 const SeasonCatalog& seasons, std::string baseDir = {})
      : args(std::move(args)),
        out(out),
        err(err),
        season(season),
        seasons(seasons),
        m_loadStore(std::move(loadStore)),
        m_baseDir(std::move(baseDir)) {}

  // A data file a command prints from.
  struct Need {
    DataFile file;
    int comp = 0;
  };
  // Loads the chosen season on first use (unreadable files are reported on `err`);
  // nullptr when one of the needed files is unreadable, and the command then returns
  // kExitUnreadable.
  const CSeasonData* Store(std::initializer_list<Need> needs) { return StoreOf(season, needs); }
  // The same for the season `key` (one the base folder holds).
  const CSeasonData* StoreOf(const SeasonKey& key, std::initializer_list<Need> needs);
  // Store() needing a competition's team list and matches: its tables.
  const CSeasonData* CompetitionStore(int comp) { return CompetitionStoreOf(season, comp); }
  const CSeasonData* CompetitionStoreOf(const SeasonKey& key, int comp);
  // Store() needing the J1 year table's team list and its stages' matches.
  const CSeasonData* J1YearStore() { return J1YearStoreOf(season); }
  const CSeasonData* J1YearStoreOf(const SeasonKey& key);
  // Store() needing every team and match file: the records built on the whole league.
  const CSeasonData* LeagueStore() { return LeagueStoreOf(season); }
  const CSeasonData* LeagueStoreOf(const SeasonKey& key);

  const std::vector<std::string> args;  // the words after the command's name
  std::ostream& out;
  std::ostream& err;
  // The description of the chosen season.
  const SeasonDescription& Season() const { return seasons.FindOrDefault(season); }

  // The base folder the seasons are read from.
  const std::string& BaseDir() const { return m_baseDir; }

  const SeasonKey season;        // --season, or the default season
  const SeasonCatalog& seasons;  // every season of the base folder

 private:
  // Checks the store's files against the needs.
  const CSeasonData* Checked(const CSeasonData* store, const std::vector<Need>& needs) const;

  std::function<const CSeasonData*(const SeasonKey&)> m_loadStore;
  std::string m_baseDir;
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
