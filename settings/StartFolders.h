// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program and the export tool take their files from, decided once at start-up:
// a data folder they are started in (a repository, a base folder of one's own), or the
// installed copy beside the executable, with the user's settings and updated records.
#pragma once

#include <string>

// The places the choice is made from; CurrentPlaces() gives this process's.
struct StartPlaces {
  std::string workingDir;
  std::string executable;  // the running program's file, symbolic links resolved
  std::string configHome;  // $XDG_CONFIG_HOME or its default
  std::string dataHome;    // $XDG_DATA_HOME or its default
};

struct StartFolders {
  std::string base;      // holds Data/ and TxtData/; no separator at its end
  std::string settings;  // the settings file's folder
  // Where the settings go when no file can be made in `settings` (the base folder);
  // empty when `settings` is already the user's folder.
  std::string settingsFallback;
  // The user's updated records, read ahead of <base>/Data and written by an update.
  std::string updates;
  bool installed = false;
};

// The installed data folder, relative to the executable's folder (<prefix>/bin).
inline constexpr const char* kInstalledDataFromBin = "../share/kelvora";

// A working directory that holds Data/ is the base folder, as it always was: the settings
// are kept there (or in <configHome>/kelvora when no file can be made there). Otherwise, when the
// installed data folder beside the executable holds Data/, that folder is the base folder, the
// settings are kept in <configHome>/kelvora. Updated records are read from <dataHome>/kelvora/Data
// in either case, so an update leaves a data folder's own files as they are. A working directory
// that is the installed data folder counts as the installed copy. Without either, the working
// directory stays the base folder, its missing files reported as before.
StartFolders FindStartFolders(const StartPlaces& places);

// This process's places: the working directory as CaptureBaseDir() gives it,
// /proc/self/exe, and the XDG folders ($HOME/.config and $HOME/.local/share when the
// variables are unset or not absolute paths).
StartPlaces CurrentPlaces();
