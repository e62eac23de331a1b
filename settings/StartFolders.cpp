// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StartFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "settings/ProfileSettings.h"

namespace {

namespace fs = std::filesystem;

bool HoldsData(const fs::path& dir) {
  std::error_code ignored;
  return !dir.empty() && fs::is_directory(dir / "Data", ignored);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ignored;
  return fs::equivalent(a, b, ignored);
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "/";
}

// The XDG base folder named by `variable`, or its default under the home folder; a
// relative value is ignored, as the XDG base-folder rules say.
std::string XdgFolder(const char* variable, const char* defaultUnderHome) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  return (fs::path(HomeFolder()) / defaultUnderHome).string();
}

}  // namespace

StartFolders FindStartFolders(const StartPlaces& places) {
  const fs::path working(places.workingDir);
  const fs::path userConfig = fs::path(places.configHome) / "kelvora";
  fs::path installed;
  if (!places.executable.empty()) {
    installed =
        (fs::path(places.executable).parent_path() / kInstalledDataFromBin).lexically_normal();
    // The folder's own name, without the separator that normalising "x/.." leaves.
    if (!installed.has_filename()) installed = installed.parent_path();
  }
  const bool useInstalled =
      HoldsData(installed) && (!HoldsData(working) || SameFolder(working, installed));
  // Updates never touch a data folder's own files (a repository's): they go to the
  // user's folder wherever the program starts.
  const std::string updates = (fs::path(places.dataHome) / "kelvora" / "Data").string();
  if (!useInstalled) {
    return {places.workingDir, places.workingDir, userConfig.string(), updates, false};
  }
  return {installed.string(), userConfig.string(), {}, updates, true};
}

StartPlaces CurrentPlaces() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return {CaptureBaseDir(), error ? std::string() : executable.string(),
          XdgFolder("XDG_CONFIG_HOME", ".config"), XdgFolder("XDG_DATA_HOME", ".local/share")};
}
