// SPDX-License-Identifier: GPL-3.0-or-later
// kelvora-export [--base DIR] [--today YYYY-MM-DD] [--season YEAR] WHAT: a season's
// figures as tab-separated UTF-8, for a spreadsheet, a script or a check of the data.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>

#include "platform/Platform.h"
#include "platform/RegularFile.h"
#include "season/AsOfDate.h"
#include "season/DataFolder.h"
#include "season/SeasonLibrary.h"
#include "settings/StartFolders.h"
#include "tools/export/ExportCommand.h"

namespace {

// No message boxes here: unreadable files are printed from the store's list.
class ToolPlatform final : public IPlatform {
 public:
  explicit ToolPlatform(std::optional<LocalDate> today) : m_today(today) {}
  void ShowMessage(const std::string&) override {}
  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  // A day given by --today holds for the whole run; otherwise the default platform is asked on
  // each call.
  LocalDate Today() override { return m_today ? *m_today : m_local.Today(); }

 private:
  std::optional<LocalDate> m_today;
  // Taken while the object is built, so it must be built before SetPlatform installs it:
  // afterwards Platform() would return this object and Today() would call itself without end.
  IPlatform& m_local = Platform();  // the default platform: the local date
};

std::optional<LocalDate> ParseDate(const std::string& text) {
  LocalDate date;
  char tail = 0;
  // The %c catches anything after the day and makes the count 4: "2024-1-150" has ten characters
  // but leaves a "0" over. "2024-02-30" reads as three numbers and fails on the length of the
  // month.
  if (text.size() != 10 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &tail) != 3 ||
      date.day < 1 || date.day > DaysInMonth(date.year, date.month)) {
    return std::nullopt;
  }
  return date;
}

std::string SeasonList(const SeasonCatalog& catalog) {
  std::string list;
  // Each label brings its own leading space, so callers append the list directly to their text.
  for (const SeasonDescription& season : catalog.Seasons()) list += " " + season.Label();
  return list;
}

void PrintUsage(std::ostream& out, const SeasonCatalog& catalog = SeasonCatalog()) {
  out << "usage: kelvora-export [--base DIR] [--today YYYY-MM-DD] [--season YEAR] WHAT\n"
         "       kelvora-export --help\n"
         "WHAT is one of:\n";
  for (const ExportCommand& command : ExportCommands()) {
    out << "  " << command.name << (command.arguments.empty() ? "" : " ") << command.arguments
        << "\n";
  }
  out << "COMP is a competition of the season (see seasons): j1-1st, j1-2nd and j2 in a "
         "two-stage season (standings, chart, home, away, form and race also take j1-year: both J1 "
         "stages), j1, j2, j3 "
         "in the others\n"
         "LEAGUE is j1, j2 or j3; CLUB is any season's name of a club (club-history, h2h, "
         "all-time and records count every season the base folder holds)\n"
      << "YEAR is one of" << SeasonList(catalog) << " (default " << kDefaultSeasonKey.Label()
      << ")\n";
}

// With `why` null only the usage is printed, for a command that ended with kExitUsage. Returns
// that status, so that main can return the call itself.
int Usage(const char* why, const SeasonCatalog& catalog = SeasonCatalog()) {
  if (why) std::cerr << "kelvora-export: " << why << "\n";
  PrintUsage(std::cerr, catalog);
  return kExitUsage;
}

// The options before WHAT, each followed by its value.
constexpr std::string_view kValueOptions[] = {"--base", "--today", "--season"};

// Shared by AsksForHelp and ParseOptions, so that both step over the same values. A new option
// needs an entry in kValueOptions and a branch in ParseOptions that stores it.
bool TakesValue(std::string_view option) {
  return std::find(std::begin(kValueOptions), std::end(kValueOptions), option) !=
         std::end(kValueOptions);
}

// Whether the options before WHAT ask for the usage.
bool AsksForHelp(int argc, char** argv) {
  // Stops at the first word without a leading dash, so a "-h" after WHAT is not seen here.
  for (int i = 1; i < argc && argv[i][0] == '-'; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    // The value is skipped unread: in "--base -h" the "-h" is a folder name, not a call for help.
    if (TakesValue(argv[i])) ++i;
  }
  return false;
}

struct Options {
  // Empty means that main looks for the folders itself.
  std::string base;
  std::optional<LocalDate> today;
  std::string season = kDefaultSeasonKey.Label();
  std::vector<std::string> words;  // WHAT and its arguments
};

// nullopt with `error` set when the options are wrong.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  int i = 1;
  // Steps by two because every accepted option has a value; when an option is repeated, the last
  // one counts. A word with a single dash ends the loop and is taken as WHAT.
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
    const std::string option = argv[i];
    if (!TakesValue(option)) {
      error = "unknown option " + option;
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = option + " needs a value";
      return std::nullopt;
    }
    if (option == "--base") options.base = argv[i + 1];
    // The assignment runs only for --today, and its result is tested at once, so a bad date ends
    // the parsing instead of falling back to the local day.
    if (option == "--today" && !(options.today = ParseDate(argv[i + 1]))) {
      error = "--today \"" + std::string(argv[i + 1]) + "\" is no date YYYY-MM-DD";
      return std::nullopt;
    }
    if (option == "--season") options.season = argv[i + 1];
  }
  // Everything from WHAT on belongs to the command, words with dashes included, such as the --sort
  // of view.
  options.words.assign(argv + i, argv + argc);
  // FindCommand reads words[0] without a test and relies on this refusal of an empty list.
  if (options.words.empty()) error = "WHAT is missing";
  return options.words.empty() ? std::nullopt : std::optional(options);
}

// The command named by the first word, with an acceptable number of arguments.
std::optional<ExportCommand> FindCommand(const std::vector<std::string>& words,
                                         std::string& error) {
  for (const ExportCommand& command : ExportCommands()) {
    if (command.name != words[0]) continue;
    // WHAT itself is not counted. A maxArgs of SIZE_MAX, as view and update have, sets no upper
    // limit.
    const std::size_t count = words.size() - 1;
    if (count >= command.minArgs && count <= command.maxArgs) return command;
    error = "wrong number of arguments for " + words[0];
    return std::nullopt;
  }
  error = "unknown WHAT \"" + words[0] + "\"";
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before ParseOptions, which would refuse --help as an unknown option. Help that was
  // asked for goes to stdout with kExitOk, while the usage after a mistake goes to stderr.
  if (AsksForHelp(argc, argv)) {
    PrintUsage(std::cout);
    return kExitOk;
  }
  std::string error;
  const std::optional<Options> options = ParseOptions(argc, argv, error);
  if (!options) return Usage(error.c_str());
  const std::optional<ExportCommand> command = FindCommand(options->words, error);
  if (!command) return Usage(error.c_str());

  ToolPlatform platform(options->today);
  SetPlatform(&platform);
  // --base names a data folder; without it the files are found as the program finds them.
  std::string base = options->base;
  // The folder of updated records is set only when --base is absent, so a folder named by the user
  // is not joined here with the updates of the program's own.
  if (base.empty()) {
    const StartFolders folders = FindStartFolders(CurrentPlaces());
    base = folders.base;
    SetUpdatedRecordsFolder(folders.updates);
  }
  CSeasonLibrary library(nullptr, base);
  // Problems go to stderr, which keeps them out of the figures on stdout.
  for (const CatalogProblem& problem : library.Catalog().Problems())
    std::cerr << problem.path << ": " << problem.why << "\n";
  const SeasonDescription* season = library.Catalog().FindLabel(options->season);
  if (!season) {
    // The installed platform is a local of main, so it is taken out again before each return that
    // follows SetPlatform(&platform).
    SetPlatform(nullptr);
    const std::string why = "unknown season \"" + options->season + "\" (the seasons are" +
                            SeasonList(library.Catalog()) + ")";
    return Usage(why.c_str(), library.Catalog());
  }
  auto load = [&](const SeasonKey& key) -> const CSeasonData* {
    // Must be asked before Get() loads the season. It limits the messages to the first load,
    // however often a command asks for the same store.
    const bool first = !library.IsLoaded(key);
    const CSeasonData* store = library.Get(key);
    for (const ReadFailure& failure : store->GetReadFailures()) {
      if (first)
        std::cerr << failure.path << ": "
                  << (failure.error == kNotRegularFile ? "Not a regular file"
                                                       : std::strerror(failure.error))
                  << "\n";
    }
    return store;
  };
  // The command gets the words after WHAT, so its args[0] is the first argument. `load` refers to
  // `library`, which therefore has to outlive the context.
  CommandContext ctx({options->words.begin() + 1, options->words.end()}, std::cout, std::cerr,
                     season->key, load, library.Catalog(), base);
  const int status = command->run(ctx);
  // Adds the usage without a reason of its own; the message, where there is one, comes from the
  // command.
  if (status == kExitUsage) Usage(nullptr);
  SetPlatform(nullptr);
  return status;
}
